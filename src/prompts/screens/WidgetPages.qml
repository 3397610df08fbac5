import QtQuick
import Tessaran

// The screens that are answered with buttons, amounts or a list. The buttons' names go to the server.
Item {
    anchors.fill: parent

    QuestionPage {
        name: "10"
        stateVariables: [textSlot, cardSlot, handSlot, discardSlot]
        panel {
            done { active: true; text: "Keep it"; primary: false }
            actions: [
                AnswerButton { id: fromHand; name: "hand"; text: "From hand"; icon: "poker-hand"; FlagSlot { id: handSlot; subject: fromHand } },
                AnswerButton { id: fromDiscard; name: "discard"; text: "From discard"; icon: "card-discard"; FlagSlot { id: discardSlot; subject: fromDiscard } }
            ]
        }
    }
    WidgetQuestion {
        name: "24"
        stateVariables: [textSlot, cardSlot, randomSlot]
        panel.done.active: false
        panel.actions: Button {
            id: leaveToChance
            name: "Done_Random"
            text: "Random"
            icon: "rolling-dices"

            FlagSlot { id: randomSlot; subject: leaveToChance }
            DoneButton { id: random }
            Listener { target: random; method: "ButtonPressed" }
        }
        widget: GridGroup {
            width: parent.width

            ChoosePlayerName {}
            SeatChoice { name: "0" }
            SeatChoice { name: "1" }
            SeatChoice { name: "2" }
            SeatChoice { name: "3" }
            SeatChoice { name: "4" }
        }
    }
    WidgetQuestion {
        name: "25"
        stateVariables: [textSlot, cardSlot, handWoundsSlot, discardWoundsSlot, doneSlot]
        widget: RowGroup {
            spacing: 60

            WoundCount { id: wounds; handAmountText: handWounds.amount; discardAmountText: discardWounds.amount }
            StateVariable { id: handWoundsSlot; Listener { target: wounds; method: "SetHandAmount" } }
            StateVariable { id: discardWoundsSlot; Listener { target: wounds; method: "SetDiscardAmount" } }
            AmountStepper { id: handWounds; name: "Hand"; caption: "From your hand"; counter: wounds; method: "HandChangeAmount" }
            AmountStepper { id: discardWounds; name: "Discard"; caption: "From your discard pile"; counter: wounds; method: "DiscardChangeAmount" }
        }
    }
    WidgetQuestion {
        name: "74"
        panel.actions: AnswerButton { name: "SKIP"; text: "Skip" }
        widget: SceneObject {
            name: "Recruit_Attack"
            anchors.fill: parent

            SpendAttackRecruit {
                id: points
                buttonStates: pointButtons
                totalText: total
                neededText: needed
                attackAmountText: attack.amount
                recruitAmountText: recruit.amount
            }
            States {
                id: pointButtons
                stateList: [State { sName: "All"; goState: [attack.more, recruit.more] }, State { sName: "BothLimit" }]
            }
            AmountStepper {
                id: attack
                name: "Attack"
                caption: "<sprite=10> Attack, you have"
                counter: points
                method: "AttackChangeAmount"
                note.name: "attackText"
            }
            AmountStepper {
                id: recruit
                name: "Recruit"
                x: 360
                caption: "<sprite=9> Recruit, you have"
                counter: points
                method: "RecruitChangeAmount"
                note.name: "recruitText"
            }
            Label { id: total; x: 720; y: 44; bold: true }
            Label { id: needed; x: 720; y: 82; color: Theme.gold; bold: true }
        }
    }
    WidgetQuestion {
        name: "ChooseAmount"
        panel.fallback: "Choose an amount."
        widget: AmountStepper {
            id: stepper
            name: "Amount"
            counter: amount
            method: "ChangeAmount"

            ChooseAmount { id: amount; buttonStates: amountButtons; amountText: stepper.amount }
            States { id: amountButtons; stateList: [State { sName: "All"; goState: [stepper.more] }, State { sName: "Limit" }] }
        }
    }
    WidgetQuestion {
        name: "ChooseSkillType"
        panel { fallback: "Choose a class."; done.active: false }
        widget: RowGroup {
            spacing: 12

            PositionStates { linkedTo: "PromptManager.chooseSkillTypePositionStates"; states: PositionState { name: "Default" } }
            ClassChoice { name: "Selection"; text: "Strength" }
            ClassChoice { name: "Intelligence" }
            ClassChoice { name: "Skill" }
            ClassChoice { name: "Magic" }
            ClassChoice { name: "Ranged" }
        }
    }
    WidgetQuestion {
        name: "ChooseHeroName"
        stateVariables: [textSlot, cardSlot]
        widget: Dropdown {
            id: heroes
            name: "HeroNames"
            width: 520

            HeroNameDropDown { heroNamesDropDown: heroes }
        }
    }
}
