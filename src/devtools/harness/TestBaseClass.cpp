/*
 * Keeps a list of named actions and runs those whose button is set. Run, or a write to the `tests`
 * property, raises the button flag, and OnEdited lowers it and calls the action.
 */
#include "devtools/harness/TestBaseClass.h"

#include "engine/core/Templates.h"

void TestBaseClass::OnEdited() {
    if (std::exchange(createTests, false)) {
        tests.clear();
        CreateTests();
    }
    // Two tests may share a name, so they go by their place.
    for (int index = 0; index < tests.size(); ++index) {
        if (!std::exchange(tests[index].testButton, false)) continue;
        // The function is copied first because an action may rebuild `tests`, which would destroy
        // the original while it runs.
        if (const std::function<void()> run = tests[index].function) run();
    }
}

void TestBaseClass::Run(const QString& testName) {
    const auto test = std::ranges::find(tests, testName, &Test::testName);
    if (test == tests.end()) throw StepError(ClassOf(this) + " has no test \"" + testName + '"');
    test->testButton = true;
    OnEdited();
}

QStringList TestBaseClass::TestNames() const {
    QStringList names;
    for (const Test& test : tests) names << test.testName;
    return names;
}

QVariantList TestBaseClass::TestsRead() const {
    QVariantList values;
    for (const Test& test : tests)
        values.append(QVariantMap{{"testName", test.testName}, {"testButton", test.testButton}});
    return values;
}

void TestBaseClass::TestsWrite(const QVariantList& values) {
    for (int index = 0; index < values.size() && index < tests.size(); ++index) {
        // Matched by place: surplus entries are ignored, and one without "testButton" lowers the
        // flag.
        tests[index].testButton = values[index].toMap().value("testButton").toBool();
    }
}
