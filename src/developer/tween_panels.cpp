/*
 * Binds sliders and an ease chooser to fields of live components through their class descriptions,
 * so a change is written straight into the running effect. A row reads its field once in Bind to
 * set itself up, then writes it on each change. TweenPanel rebinds the rows whenever it is enabled
 * and hides them when binding fails. Its button clears the board, and the derived panel's Stage
 * then places items to set the motion off.
 */
#include "developer/tween_panels.hpp"

#include "board/effects/merge_create_tween_builder.hpp"
#include "board/effects/shine_circle_creator.hpp"
#include "board/effects/tweener_gi_fly.hpp"
#include "board/field/game_item_controller.hpp"
#include "board/model/gi_config_provider.hpp"

namespace qb {
namespace {

constexpr float kLeast = 0.25f;
constexpr float kMost = 4;
constexpr double kStageDelay = 0.2;
const GIKey kSpawned{1, "Tools"};
const Point kFlyCell{4, 3};

/// The described field that a path names, and the member inside it, if any.
struct FieldPath {
    // Null when the path names no described field; ReadField and WriteField test it before they
    // use the address.
    const Field* field = nullptr;
    void* address = nullptr;
    std::string member;
};

FieldPath Resolve(Component& target, std::string_view path) {
    const ClassInfo* info = ClassInfo::Of(target);
    const std::size_t dot = path.find('.');
    const Field* field = info ? info->FindField(path.substr(0, dot), false) : nullptr;
    if (!field) return {};
    // Splits at the first dot: "giFlyParams.time" gives the field giFlyParams and the member
    // "time". Without a dot the member is empty and the path means the whole field.
    return {field, field->address(WholeObject(target)), dot == path.npos ? "" : std::string(path.substr(dot + 1))};
}

Value ReadField(Component& target, std::string_view path) {
    const FieldPath place = Resolve(target, path);
    if (!place.field) return {};
    const Value whole = place.field->type->Write(place.address, Format::Json);
    return place.member.empty() ? whole : whole[place.member];
}

void WriteField(Component& target, std::string_view path, Value value) {
    const FieldPath place = Resolve(target, path);
    if (!place.field) return;
    // A member can't be written alone, so the whole struct is turned into a value, one member is
    // replaced and everything is read back. The other members thus keep their current values.
    Value whole = place.field->type->Write(place.address, Format::Json);
    if (place.member.empty()) {
        whole = std::move(value);
    } else {
        whole.Set(place.member, std::move(value));
    }
    place.field->type->Read(place.address, whole, {});
}

// The position of a name in this list is also the number that Step writes to a field stored as a
// number, so the order matters.
std::vector<std::string> EaseNames() {
    std::vector<std::string> names;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Ease>>(
        [&](auto enumerator) { names.emplace_back(enumerator.name); });
    return names;
}

} // namespace

REGISTER(ReflectionSlider);
REGISTER(ReflectionEaseDropdown);
REGISTER(MergeTweenPanel);
REGISTER(GIFlyTweenPanel);

bool ReflectionSlider::Bind(const Ref<Component>& target, std::string field) {
    const Value value = target ? ReadField(*target, field) : Value();
    if (!value.IsReal() && !value.IsInteger()) return false;
    m_Target = target;
    m_Field = std::move(field);
    // Shows the part after the dot. Without one, npos + 1 wraps to 0 and the whole name is shown.
    label->text = m_Field.substr(m_Field.find('.') + 1);
    const float current = static_cast<float>(value.AsReal());
    // Unsubscribed before the range and value are set, so that setting up the slider doesn't write
    // to the target, and binding again doesn't subscribe twice.
    slider->OnValueChanged.UnsubscribeAll(this);
    // The min and max keep the range in order for negative values: 2 gives 0.5 to 8, and -2 gives
    // -8 to -0.5. Each Bind starts from the value at that moment, so the range moves after tuning.
    slider->minValue = std::min(current * kLeast, current * kMost);
    slider->maxValue = std::max(current * kLeast, current * kMost);
    slider->SetValue(current);
    ShowValue(current);
    slider->OnValueChanged.Subscribe(this, &ReflectionSlider::AtValueChanged);
    return true;
}

void ReflectionSlider::AtValueChanged(float value) {
    if (m_Target) WriteField(*m_Target, m_Field, Value(value));
    ShowValue(value);
}

void ReflectionSlider::ShowValue(float value) { valueText->text = fmt::format("{:.2f}", value); }

bool ReflectionEaseDropdown::Bind(const Ref<Component>& target, std::string field) {
    const Value value = target ? ReadField(*target, field) : Value();
    if (!value.IsText() && !value.IsInteger()) return false;
    m_Target = target;
    m_Field = std::move(field);
    // Remembered so that Step writes back the same kind of value that was read.
    m_IsStoredByName = value.IsText();
    label->text = m_Field.substr(m_Field.find('.') + 1);
    m_Names = EaseNames();
    // The eases are numbered in the order of their names.
    const auto index =
        value.IsText() ? std::ranges::find(m_Names, value.AsText()) - m_Names.begin() : value.AsInteger();
    // A name that isn't in the list gives an index equal to its size, which the clamp turns into
    // the last ease. That only affects what is shown, as nothing is written before the first step.
    m_Index = std::clamp(static_cast<int>(index), 0, static_cast<int>(m_Names.size()) - 1);
    valueText->text = m_Names.at(static_cast<std::size_t>(m_Index));
    previous->OnClick.UnsubscribeAll(this);
    next->OnClick.UnsubscribeAll(this);
    previous->OnClick.Subscribe(this, [this] { Step(-1); });
    next->OnClick.Subscribe(this, [this] { Step(1); });
    return true;
}

void ReflectionEaseDropdown::Step(int by) {
    const int count = static_cast<int>(m_Names.size());
    // Adding count before the second remainder keeps the index from going negative: with 5 names,
    // a step back from 0 gives -1, then 4, the last one.
    m_Index = ((m_Index + by) % count + count) % count;
    const std::string& name = m_Names.at(static_cast<std::size_t>(m_Index));
    valueText->text = name;
    if (m_Target) WriteField(*m_Target, m_Field, m_IsStoredByName ? Value(name) : Value(m_Index));
}

void TweenPanel::OnEnable() {
    const bool bound = BindRows();
    boardOnly->SetActive(!bound);
    // Binding stops at the first row that fails, so some rows may be bound and others not; all of
    // them are shown or hidden together.
    for (const auto& row : sliders) row->SetActive(bound);
    ease->SetActive(bound);
    cheatButton->SetActive(bound);
    cheatButton->OnClick.UnsubscribeAll(this);
    cheatButton->OnClick.Subscribe(this, &TweenPanel::AtCheat);
}

void TweenPanel::AtCheat() {
    const auto board = GameItemController::Instance();
    if (!board) return;
    board->RemoveItems(board->AllItems());
    // Stage runs later, after the removal, and looks the board up again because it may be gone by
    // then.
    Tweens::DelayedCall(kStageDelay, {this, &TweenPanel::Stage});
}

bool MergeTweenPanel::BindRows() {
    const auto merge = World::Find<MergeCreateTweenBuilder>(Search::All);
    const auto shine = World::Find<ShineCircleCreator>(Search::All);
    // The indexes below go up to 3, so fewer than four sliders counts as a failed binding.
    if (!merge || !shine || sliders.size() < 4) return false;
    return sliders[0]->Bind(merge, "downScaleTime") && sliders[1]->Bind(merge, "becomesVisibleTime") &&
           sliders[2]->Bind(shine, "circleSize") && sliders[3]->Bind(shine, "raySize") && ease->Bind(merge, "downEase");
}

void MergeTweenPanel::Stage() {
    const auto board = GameItemController::Instance();
    // Stops when the board is full, or when an item can't be created, which would otherwise repeat
    // forever.
    while (board && !board->IsFull() && board->CreateItem(kSpawned)) {
    }
}

bool GIFlyTweenPanel::BindRows() {
    const auto fly = World::Find<TweenerGIFly>(Search::All);
    if (!fly || sliders.size() < 4) return false;
    return sliders[0]->Bind(fly, "giFlyParams.time") && sliders[1]->Bind(fly, "giFlyParams.extremumFactor") &&
           sliders[2]->Bind(fly, "giFlyParams.extremumDistance") &&
           sliders[3]->Bind(fly, "giFlyParams.amplitudeScale") && ease->Bind(fly, "giFlyParams.flyCurve");
}

void GIFlyTweenPanel::Stage() {
    const auto board = GameItemController::Instance();
    if (!board) return;
    // Numbers in a collection are taken to start at 1, so its size is the number of the last item:
    // 8 entries give 8.
    const int top = static_cast<int>(GIConfigProvider::GetCollection(kSpawned.collection).size());
    board->CreateItem(GIKey{top, kSpawned.collection}, kFlyCell);
}

} // namespace qb
