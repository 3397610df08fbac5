#pragma once

#include "engine/core/Component.h"
#include "prompts/factory/FactoryRecords.h"

struct Prompt;

/// The prompt injector of a debug build: a digit key puts that prompt on the match screen, as if it had been queued,
/// with test data where the prompt needs some, and finishes it again after `testCloseTime` seconds. A longer number is
/// typed with Shift held and goes when Shift is let go. Keys that go into a text field are not read.
class PromptTest : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The owner named on the cards of prompts 0, 2 and 4.
    static inline const QString kTestOwner = "Tester";

    SETTING(bool, shift) = false;
    SETTINGS(int, numbers);
    SETTING(QString, promptNum);
    /// A digit gives the negative of the number typed.
    SETTING(bool, negativePrompt) = false;
    SETTING(bool, testTime) = false;
    SETTING(float, testCloseTime) = 3;
    /// The ambush record that prompt -2 reads.
    SETTING(QString, testJson_neg_2);
    AmbushData neg_2_AmbushData;

    Q_INVOKABLE void ExecutePrompt(int num);
    Q_INVOKABLE void PromptDoneTest();
    /// The test data of a number, as ExecutePrompt queues it.
    static Prompt TestPrompt(int num);

protected:
    void OnFrame() override;
};
