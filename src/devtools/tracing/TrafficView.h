#pragma once

#include "engine/core/Component.h"

class InputField;
class Label;

/// Shows one list of the traffic log at a time, newest last, while its panel is open.
class TrafficView : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Label, listText);
    LINK(Label, countText);
    LINK(InputField, searchField);
    /// "messagesFROMServer", "messagesSENTToServer", "searchMessages", "packetsFROMServer" or "masterLog".
    Q_PROPERTY(QString shown READ Shown WRITE Show NOTIFY shownChanged)
    /// Longer entries are cut, so that one long message does not hide the others.
    SETTING(int, longest) = 400;

    QString Shown() const { return shown_; }
    Q_INVOKABLE void Show(const QString& list) {
        shown_ = list;
        emit shownChanged();
    }
    Q_INVOKABLE void SearchFor(const QString& text);
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void Toggle() { Object()->SetActive(!Object()->IsActive()); }

signals:
    void shownChanged();

protected:
    void OnFrame() override;

private:
    QString shown_ = "messagesFROMServer";
};
