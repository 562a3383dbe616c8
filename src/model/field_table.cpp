/*
 * Moves values between an EditSet and its byte layouts, driven by tables of rows that give offset,
 * width, count and kind. WriteFields and ReadFields walk the rows and pass each number through
 * ElementValue or SetElementValue, and each text or image through ElementBytes; these find the
 * member by way of WithMember and Element. Compile-time checks hold rows and members to matching
 * element counts. Checksums are left to the caller. EditorFileByteRole uses the same rows to tell
 * what kind of data a file offset holds.
 */
#include "model/field_table.h"

#include <algorithm>
#include <type_traits>

#include "model/edit_set.h"
#include "model/errors.h"

namespace vyr {

namespace {

// Tells a Table from a plain member at compile time. A const Table would not match the
// specialisation below, which is why Element strips const before asking.
template <typename T>
struct IsTable : std::false_type {
};
template <typename T, int Lo, int Hi>
struct IsTable<Table<T, Lo, Hi>> : std::true_type {
};

// Calls `fn` with the member a row stands for. The one place that ties rows to members.
template <typename Set, typename Fn>
decltype(auto) WithMember(Set& set, FieldId id, Fn&& fn)
{
    // The return type is deduced from all cases, so fn must return the same type for every member.
    // It is also compiled for every member type, so callers sort out unsuitable ones with if
    // constexpr and throw at run time.
    switch (id) {
    case FieldId::StateImage: return fn(set.StateImage);
    case FieldId::SlotBytes: return fn(set.SlotCarNumber);  // the flag is joined by the caller
    case FieldId::CarSeat: return fn(set.CarSeat);
    case FieldId::DriverName: return fn(set.DriverName);
    case FieldId::TeamName: return fn(set.TeamName);
    case FieldId::EngineName: return fn(set.EngineName);
    case FieldId::GameOptions: return fn(set.GameOptions);
    case FieldId::CockpitColour: return fn(set.CockpitColour);
    case FieldId::SpeedLimit: return fn(set.SpeedLimit);
    case FieldId::NoSpeedLimit: return fn(set.NoSpeedLimit);
    case FieldId::DamageValues: return fn(set.DamageValues);
    case FieldId::SaveRecords: return fn(set.SaveRecords);
    case FieldId::RaceLaps: return fn(set.RaceLaps);
    case FieldId::PitOrder: return fn(set.PitOrder);
    case FieldId::DrivingAids: return fn(set.DrivingAids);
    case FieldId::TeamPerf: return fn(set.TeamPerf);
    case FieldId::CarPerfA: return fn(set.CarPerfA);
    case FieldId::CarPerfB: return fn(set.CarPerfB);
    case FieldId::Description: return fn(set.Description);
    case FieldId::BitmapName: return fn(set.BitmapName);
    case FieldId::PathSlot: return fn(set.PathSlot);
    case FieldId::None: break;
    }
    throw RangeError();  // a reserved or checksum row has no member
}

// Element k of a member: table entries by the row's index, inner tables by both.
template <typename M>
auto& Element(M& member, const FieldRow& row, std::size_t k)
{
    // A flat table is indexed by the row's index alone; a table of tables takes the outer index
    // first and the row's index inside it. A single member ignores k.
    if constexpr (IsTable<std::remove_const_t<M>>::value) {
        auto& entry = member[row.perRow == 0 ? row.Index(k) : row.OuterIndex(k)];
        using Entry = std::remove_reference_t<decltype(entry)>;
        if constexpr (IsTable<std::remove_const_t<Entry>>::value)
            return entry[row.Index(k)];
        else
            return entry;
    } else {
        return member;
    }
}

template <typename T>
std::span<std::uint8_t> BytesOf(T& value)
{
    // A ShortString is handed out with its length byte in front, since the layouts store that byte
    // too.
    if constexpr (std::is_same_v<T, ShortString>)
        return value.bytes;
    else
        return {value.data(), value.size()};
}

std::span<std::uint8_t> MutableBytes(EditSet& set, const FieldRow& row, std::size_t k)
{
    // The span points into the set itself: writing through it changes the member, and it must not
    // outlive the set.
    return WithMember(set, row.id, [&](auto& member) -> std::span<std::uint8_t> {
        auto& element = Element(member, row, k);
        using E = std::remove_reference_t<decltype(element)>;
        if constexpr (std::is_same_v<E, std::uint8_t>) {
            // A text over table entries (the modem's dial number): as many entries as the row is wide.
            using M = std::remove_reference_t<decltype(member)>;
            if constexpr (IsTable<M>::value) {
                // Only the first entry was looked up above, so the last is checked here: a row
                // starting at index 10 and 20 bytes wide needs entry 29. The span then runs over
                // the neighbouring entries, which relies on the table keeping them side by side.
                if (!M::Contains(row.Index(k) + static_cast<int>(row.width) - 1))
                    throw RangeError();
                return {&element, row.width};
            }
            throw RangeError();
        } else if constexpr (std::is_class_v<E>) {
            std::span<std::uint8_t> bytes = BytesOf(element);
            // WriteFields and ReadFields copy as many bytes as the span holds but check the buffer
            // by the row's width, so the two sizes must agree.
            if (bytes.size() != row.width)
                throw RangeError();
            return bytes;
        } else {
            // Wider numbers have no byte view, because their byte order is settled by the row;
            // they go through ElementValue and SetElementValue.
            throw RangeError();
        }
    });
}

// Every table a row stands for holds exactly the row's elements.
template <typename T>
constexpr std::size_t ElementsOf()
{
    // Nested tables multiply: 3 tables of 20 entries give 60.
    if constexpr (IsTable<T>::value) {
        using Entry = std::remove_reference_t<decltype(std::declval<T&>()[T::Low])>;
        if constexpr (IsTable<Entry>::value)
            return T::Count * Entry::Count;
        else
            return T::Count;
    } else {
        return 1;
    }
}

constexpr std::size_t RowsElements(FieldId id, std::span<const FieldRow> rows)
{
    std::size_t n = 0;
    // Copy rows repeat an element, so they are not counted. A GameOptions text row has one table
    // entry per byte, so its width is added instead of its count: 20 bytes stand for 20 entries.
    for (const auto& row : rows)
        if (row.id == id && !row.copy)
            n += row.kind == FieldKind::Text && row.id == FieldId::GameOptions ? row.width : row.count;
    return n;
}

namespace r = field_rows;
// A table that grows or shrinks without its rows stops the build here. Both slot tables are
// measured against the same rows, because a number and its flag share one byte.
static_assert(ElementsOf<decltype(EditSet::SlotCarNumber)>() == RowsElements(FieldId::SlotBytes, r::StateImage));
static_assert(ElementsOf<decltype(EditSet::SlotFlag)>() == RowsElements(FieldId::SlotBytes, r::StateImage));
static_assert(ElementsOf<decltype(EditSet::CarSeat)>() == RowsElements(FieldId::CarSeat, r::StateImage));
static_assert(ElementsOf<decltype(EditSet::DriverName)>() == RowsElements(FieldId::DriverName, r::StateImage));
static_assert(ElementsOf<decltype(EditSet::TeamName)>() == RowsElements(FieldId::TeamName, r::StateImage));
static_assert(ElementsOf<decltype(EditSet::EngineName)>() == RowsElements(FieldId::EngineName, r::StateImage));
// GameOptions: every entry but the three that have no place in the image.
static_assert(ElementsOf<decltype(EditSet::GameOptions)>() == RowsElements(FieldId::GameOptions, r::StateImage) + 3);
static_assert(ElementsOf<decltype(EditSet::CockpitColour)>() == RowsElements(FieldId::CockpitColour, r::StateImage));
// From here on the members are held to the set file's own rows instead of the image's.
static_assert(ElementsOf<decltype(EditSet::BitmapName)>() == RowsElements(FieldId::BitmapName, r::EditorFile));
static_assert(ElementsOf<decltype(EditSet::PathSlot)>() == RowsElements(FieldId::PathSlot, r::EditorFile));
static_assert(ElementsOf<decltype(EditSet::DamageValues)>() == RowsElements(FieldId::DamageValues, r::EditorFile));
static_assert(ElementsOf<decltype(EditSet::RaceLaps)>() == RowsElements(FieldId::RaceLaps, r::EditorFile));
static_assert(ElementsOf<decltype(EditSet::PitOrder)>() == RowsElements(FieldId::PitOrder, r::EditorFile));
static_assert(ElementsOf<decltype(EditSet::DrivingAids)>() == RowsElements(FieldId::DrivingAids, r::EditorFile));
static_assert(ElementsOf<decltype(EditSet::TeamPerf)>() == RowsElements(FieldId::TeamPerf, r::EditorFile));
static_assert(ElementsOf<decltype(EditSet::CarPerfA)>() == RowsElements(FieldId::CarPerfA, r::EditorFile));
static_assert(ElementsOf<decltype(EditSet::CarPerfB)>() == RowsElements(FieldId::CarPerfB, r::EditorFile));
static_assert(sizeof(EditSet::Description) == RowOf(r::EditorFile, FieldId::Description).width);
static_assert(sizeof(ShortString::bytes) == r::ShortTextBytes);
// One length byte and MaxLength characters fill the field exactly, so a capped length cannot point
// past its end.
static_assert(ShortString::MaxLength + 1 == r::ShortTextBytes);
static_assert(sizeof(DriverNameText) == r::DriverNameBytes && sizeof(TeamNameText) == r::TeamNameBytes);

// The rows of one layout neither run past its checksum nor leave a byte of
// the set file undescribed.
constexpr bool EditorFileCovered()
{
    std::array<bool, LayoutSize(r::EditorFile)> seen{};
    // Rows may overlap; a byte only needs one row that covers it. A row running past the end would
    // index outside the array, which a constant expression may not do, so that stops the build as
    // well.
    for (const auto& row : r::EditorFile)
        for (std::size_t o = row.offset; o < row.End(); ++o)
            seen[o] = true;
    return std::all_of(seen.begin(), seen.end(), [](bool b) { return b; });
}
static_assert(EditorFileCovered());
static_assert(RowOfKind(r::EditorFile, FieldKind::Checksum).End() == LayoutSize(r::EditorFile));

}  // namespace

std::uint32_t ElementValue(const EditSet& set, const FieldRow& row, std::size_t k)
{
    // One byte holds both members, the number in the low seven bits and the flag in the top bit:
    // number 5 gives 133 with its flag set and 5 without. A number has to stay below 128 to come
    // back unchanged.
    if (row.id == FieldId::SlotBytes) {
        const std::uint8_t number = set.SlotCarNumber[row.Index(k)];
        return set.SlotFlag[row.Index(k)] != 0 ? (number | 0x80u) : number;
    }
    return WithMember(set, row.id, [&](const auto& member) -> std::uint32_t {
        const auto& element = Element(member, row, k);
        using E = std::remove_cvref_t<decltype(element)>;
        // A text or image member has no single value, so asking for one throws.
        if constexpr (std::is_integral_v<E>)
            return element;
        else
            throw RangeError();
    });
}

void SetElementValue(EditSet& set, const FieldRow& row, std::size_t k, std::uint32_t value)
{
    if (row.id == FieldId::SlotBytes) {
        // The reverse split: 133 gives flag 1 and number 5. A flag comes back as 0 or 1, whatever
        // nonzero value it had before.
        set.SlotFlag[row.Index(k)] = (value & 0x80u) != 0 ? 1 : 0;
        set.SlotCarNumber[row.Index(k)] = static_cast<std::uint8_t>(value & 0x7Fu);
        return;
    }
    WithMember(set, row.id, [&](auto& member) {
        auto& element = Element(member, row, k);
        using E = std::remove_cvref_t<decltype(element)>;
        // The value is cut to the member's width, so a byte member keeps the low eight bits.
        if constexpr (std::is_integral_v<E>)
            element = static_cast<E>(value);
        else
            throw RangeError();
    });
}

std::span<std::uint8_t> ElementBytes(EditSet& set, const FieldRow& row, std::size_t k)
{
    return MutableBytes(set, row, k);
}

std::span<const std::uint8_t> ElementBytes(const EditSet& set, const FieldRow& row, std::size_t k)
{
    // Only the span's constness differs; nothing is written through it.
    return MutableBytes(const_cast<EditSet&>(set), row, k);
}

std::string ElementName(const FieldRow& row, std::size_t k)
{
    // Builds a label for one element: a range such as [10-29] for a GameOptions text of 20 entries
    // from index 10, [outer][inner] for a table of tables, [index] for other indexed rows, and the
    // bare name for the rest.
    std::string name(row.name);
    if (row.kind == FieldKind::Text && row.id == FieldId::GameOptions)
        return name + "[" + std::to_string(row.first) + "-" + std::to_string(row.first + row.width - 1) + "]";
    if (row.perRow != 0)
        return name + "[" + std::to_string(row.OuterIndex(k)) + "][" + std::to_string(row.Index(k)) + "]";
    if (row.Indexed())
        return name + "[" + std::to_string(row.Index(k)) + "]";
    return name;
}

void WriteFields(std::span<const FieldRow> rows, const EditSet& set, std::span<std::uint8_t> bytes)
{
    // Rows are written in table order, so where two overlap the later one decides the shared byte.
    // Copy rows are written too, unlike in ReadFields. A buffer too short for a row throws at that
    // row, with the earlier rows already written.
    for (const auto& row : rows) {
        if (row.End() > bytes.size())
            throw RangeError();
        for (std::size_t k = 0; k < row.count; ++k) {
            const std::size_t at = row.offset + k * row.width;
            switch (row.kind) {
            case FieldKind::Byte:
            case FieldKind::Slot: bytes[at] = static_cast<std::uint8_t>(ElementValue(set, row, k)); break;
            case FieldKind::Word: {
                const auto word = static_cast<std::uint16_t>(ElementValue(set, row, k));
                // 300 is stored as 1, 44 when big-endian and as 44, 1 otherwise.
                const bool big = row.order == ByteOrder::BigEndian;
                bytes[at] = static_cast<std::uint8_t>(big ? word >> 8 : word & 0xFF);
                bytes[at + 1] = static_cast<std::uint8_t>(big ? word & 0xFF : word >> 8);
                break;
            }
            case FieldKind::Text:
            case FieldKind::Image: {
                const auto field = ElementBytes(set, row, k);
                std::copy(field.begin(), field.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            }
            case FieldKind::ShortText: {
                // A length byte above the field's capacity is written as the capacity.
                const auto field = ElementBytes(set, row, k);
                std::copy(field.begin(), field.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
                // Only the output is capped here; the set keeps its own length byte.
                bytes[at] = std::min<std::uint8_t>(bytes[at], ShortString::MaxLength);
                break;
            }
            case FieldKind::Reserved: bytes[at] = 0; break;
            // The sum can be taken only once the other bytes are final, so EncodeEditorFile stores
            // it after this function returns.
            case FieldKind::Checksum: break;
            }
        }
    }
}

void ReadFields(std::span<const FieldRow> rows, std::span<const std::uint8_t> bytes, EditSet& set)
{
    for (const auto& row : rows) {
        // These rows are passed over before the size test, so they make no demand on the buffer. A
        // copy is not read back, as it only repeats data that has its own row.
        if (row.copy || row.kind == FieldKind::Reserved || row.kind == FieldKind::Checksum)
            continue;
        if (row.End() > bytes.size())
            throw RangeError();
        for (std::size_t k = 0; k < row.count; ++k) {
            const std::size_t at = row.offset + k * row.width;
            switch (row.kind) {
            case FieldKind::Byte:
            case FieldKind::Slot: SetElementValue(set, row, k, bytes[at]); break;
            case FieldKind::Word: {
                const bool big = row.order == ByteOrder::BigEndian;
                const unsigned first = bytes[at], second = bytes[at + 1];
                // The bytes 1, 44 give 1 * 256 + 44 = 300 when big-endian, and 44 * 256 + 1 =
                // 11265 otherwise.
                SetElementValue(set, row, k, big ? first * 256 + second : second * 256 + first);
                break;
            }
            case FieldKind::Text:
            case FieldKind::Image: {
                // The image arrives as raw bytes; the fields packed inside it are filled by
                // UnpackStateImage afterwards.
                const auto field = ElementBytes(set, row, k);
                std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), field.size(), field.begin());
                break;
            }
            case FieldKind::ShortText: {
                // A length byte above the field's capacity is read as the capacity.
                const auto field = ElementBytes(set, row, k);
                std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), field.size(), field.begin());
                field[0] = std::min<std::uint8_t>(field[0], ShortString::MaxLength);
                break;
            }
            case FieldKind::Reserved:
            case FieldKind::Checksum: break;
            }
        }
    }
}

namespace {

std::array<ByteRole, LayoutSize(r::EditorFile)> BuildRoles()
{
    std::array<ByteRole, LayoutSize(r::EditorFile)> roles{};
    // Each pass overwrites the one before, so the order sets the priority: free bytes, then the
    // set file's rows, then the image's fields, and copies last.
    roles.fill(ByteRole::Free);
    for (const auto& row : EditorFileFields) {
        if (row.kind == FieldKind::Image)
            continue;  // by the image's own rows below
        const ByteRole role = row.kind == FieldKind::Reserved   ? ByteRole::Free
                              : row.kind == FieldKind::Checksum ? ByteRole::Checksum
                                                                : ByteRole::Field;
        std::fill(roles.begin() + static_cast<std::ptrdiff_t>(row.offset),
                  roles.begin() + static_cast<std::ptrdiff_t>(row.End()), role);
    }
    // Image rows count from the start of the image, so its place in the set file is added to reach
    // a file offset.
    const std::size_t image = RowOfKind(EditorFileFields, FieldKind::Image).offset;
    for (const auto& row : StateImageFields)
        if (!row.copy && row.kind != FieldKind::Checksum)
            std::fill_n(roles.begin() + static_cast<std::ptrdiff_t>(image + row.offset), row.End() - row.offset,
                        ByteRole::Field);
    // A copy the editor writes over bytes a field also reads (6477) is still a copy.
    for (const auto& row : StateImageFields)
        if (row.copy)
            std::fill_n(roles.begin() + static_cast<std::ptrdiff_t>(image + row.offset), row.End() - row.offset,
                        ByteRole::Copy);
    return roles;
}

}  // namespace

ByteRole EditorFileByteRole(std::size_t offset)
{
    // Built once, on the first call, and kept. An offset past the layout is answered with Checksum
    // and raises no error.
    static const auto roles = BuildRoles();
    return offset < roles.size() ? roles[offset] : ByteRole::Checksum;
}

}  // namespace vyr
