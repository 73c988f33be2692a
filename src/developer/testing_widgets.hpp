#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// The hidden way into developer mode: five taps on an invisible button reveal a field for the access code.
class TestingSecretBlock : public Component {
private:
    void Awake() override;
    void AtSecretClick();

    Ref<Button> secretButton;
    Ref<InputField> inputField;
    int m_SecretClicks = 0;

    DESCRIBE(TestingSecretBlock, (), secretButton, inputField)
};

/// A row that shows and toggles the testing flag which its node is named after.
class TestingFlag : public Component {
public:
    const std::string& FlagName() const { return Name(); }
    void SetValue(bool value, bool andSave);

    Event<Ref<TestingFlag>, bool> OnFlagChange;

private:
    void Awake() override;

    Ref<Button> btn;
    Ref<Text> label;
    Ref<Image> statusImg;
    std::shared_ptr<Sprite> onSprt;
    std::shared_ptr<Sprite> offSprt;
    bool m_Value = false;

    DESCRIBE(TestingFlag, (), btn, label, statusImg, onSprt, offSprt)
};

} // namespace qb
