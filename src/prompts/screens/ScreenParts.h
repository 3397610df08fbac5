#pragma once

// What the prompt screens need to know of the rest of the match.

#include "engine/core/Component.h"

/// Brings one of the player's places forward to choose from, and puts a pile away again when its screen closes.
class LocationSwitch : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString shown MEMBER shown_ NOTIFY shownChanged)
public:
    /// "HAND", "PLAYED", "DISCARD" or "VICTORY".
    Q_INVOKABLE void Open(const QString& place);

signals:
    void shownChanged();

protected:
    void OnDisabled() override;

private:
    QString shown_;
};

/// Keeps its flat object over a part of the table, however the camera is set.
class TableArea : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    enum Place { City, Hq, Mastermind };
    Q_ENUM(Place)

    SETTING(Place, place) = City;

protected:
    void OnEnabled() override { Follow(); }
    void OnFrame() override { Follow(); }

private:
    void Follow();
};

/// Says whether the player is holding the button that shows the board from under a question.
class BoardPeek : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool held MEMBER held_ NOTIFY heldChanged)
signals:
    void heldChanged();

protected:
    void OnFrame() override;

private:
    bool held_ = false;
};
