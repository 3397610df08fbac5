#pragma once

#include <functional>

#include "engine/core/Component.h"

/// One named action of a test component, run once each time its button is set.
struct Test {
    QString testName;
    bool testButton = false;
    std::function<void()> function;
};

/// The base of the test components: a list of named actions on one screen or handler, fed with hand-made records as
/// if a server had sent them. A developer runs one by setting its button through the console:
///
///     set Test_ScoreTracker.tests '[{"testButton": true}]'      or      call Test_ScoreTracker.Run First
class TestBaseClass : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Each test as {"testName", "testButton"}. Setting a button true runs that test.
    Q_PROPERTY(QVariantList tests READ TestsRead WRITE TestsWrite)
public:
    /// A one-shot request to build the list again.
    SETTING(bool, createTests) = false;
    List<Test> tests;

    void OnEdited() override;
    /// Runs the first test of that name.
    Q_INVOKABLE void Run(const QString& testName);
    Q_INVOKABLE QStringList TestNames() const;

protected:
    void OnStarted() override { AddTests(); }
    /// Adds the component's tests when it starts.
    virtual void AddTests() {}
    /// Adds them when a rebuild is requested; only the page counter's test does.
    virtual void CreateTests() {}
    void Add(const QString& name, std::function<void()> function) {
        tests.push_back({name, false, std::move(function)});
    }

private:
    QVariantList TestsRead() const;
    void TestsWrite(const QVariantList& values);
};
