// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/layout/field_table.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

#include "model/layout/edit_set.h"
#include "model/text/errors.h"

namespace vyr {

namespace {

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
    if constexpr (std::is_same_v<T, ShortString>)
        return value.bytes;
    else
        return {value.data(), value.size()};
}

std::span<std::uint8_t> MutableBytes(EditSet& set, const FieldRow& row, std::size_t k)
{
    return WithMember(set, row.id, [&](auto& member) -> std::span<std::uint8_t> {
        auto& element = Element(member, row, k);
        using E = std::remove_reference_t<decltype(element)>;
        if constexpr (std::is_same_v<E, std::uint8_t>) {
            // A text over table entries (the modem's dial number): as many entries as the row is wide.
            using M = std::remove_reference_t<decltype(member)>;
            if constexpr (IsTable<M>::value) {
                if (!M::Contains(row.Index(k) + static_cast<int>(row.width) - 1))
                    throw RangeError();
                return {&element, row.width};
            }
            throw RangeError();
        } else if constexpr (std::is_class_v<E>) {
            std::span<std::uint8_t> bytes = BytesOf(element);
            if (bytes.size() != row.width)
                throw RangeError();
            return bytes;
        } else {
            throw RangeError();
        }
    });
}

// Every table a row stands for holds exactly the row's elements.
template <typename T>
constexpr std::size_t ElementsOf()
{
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
    for (const auto& row : rows)
        if (row.id == id && !row.copy)
            n += row.kind == FieldKind::Text && row.id == FieldId::GameOptions ? row.width : row.count;
    return n;
}

namespace r = field_rows;
static_assert(ElementsOf<decltype(EditSet::SlotCarNumber)>() == RowsElements(FieldId::SlotBytes, r::StateImage));
static_assert(ElementsOf<decltype(EditSet::SlotFlag)>() == RowsElements(FieldId::SlotBytes, r::StateImage));
static_assert(ElementsOf<decltype(EditSet::CarSeat)>() == RowsElements(FieldId::CarSeat, r::StateImage));
static_assert(ElementsOf<decltype(EditSet::DriverName)>() == RowsElements(FieldId::DriverName, r::StateImage));
static_assert(ElementsOf<decltype(EditSet::TeamName)>() == RowsElements(FieldId::TeamName, r::StateImage));
static_assert(ElementsOf<decltype(EditSet::EngineName)>() == RowsElements(FieldId::EngineName, r::StateImage));
// GameOptions: every entry but the three that have no place in the image.
static_assert(ElementsOf<decltype(EditSet::GameOptions)>() == RowsElements(FieldId::GameOptions, r::StateImage) + 3);
static_assert(ElementsOf<decltype(EditSet::CockpitColour)>() == RowsElements(FieldId::CockpitColour, r::StateImage));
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
static_assert(ShortString::MaxLength + 1 == r::ShortTextBytes);
static_assert(sizeof(DriverNameText) == r::DriverNameBytes && sizeof(TeamNameText) == r::TeamNameBytes);

// The rows of one layout neither run past its checksum nor leave a byte of
// the set file undescribed.
constexpr bool EditorFileCovered()
{
    std::array<bool, LayoutSize(r::EditorFile)> seen{};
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
    if (row.id == FieldId::SlotBytes) {
        const std::uint8_t number = set.SlotCarNumber[row.Index(k)];
        return set.SlotFlag[row.Index(k)] != 0 ? (number | 0x80u) : number;
    }
    return WithMember(set, row.id, [&](const auto& member) -> std::uint32_t {
        const auto& element = Element(member, row, k);
        using E = std::remove_cvref_t<decltype(element)>;
        if constexpr (std::is_integral_v<E>)
            return element;
        else
            throw RangeError();
    });
}

void SetElementValue(EditSet& set, const FieldRow& row, std::size_t k, std::uint32_t value)
{
    if (row.id == FieldId::SlotBytes) {
        set.SlotFlag[row.Index(k)] = (value & 0x80u) != 0 ? 1 : 0;
        set.SlotCarNumber[row.Index(k)] = static_cast<std::uint8_t>(value & 0x7Fu);
        return;
    }
    WithMember(set, row.id, [&](auto& member) {
        auto& element = Element(member, row, k);
        using E = std::remove_cvref_t<decltype(element)>;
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
    std::string name(row.name);
    if (row.kind == FieldKind::Text && row.id == FieldId::GameOptions)
        return name + "[" + std::to_string(row.first) + "-" + std::to_string(row.first + row.width - 1) + "]";
    if (row.perRow != 0)
        return name + "[" + std::to_string(row.OuterIndex(k)) + "][" + std::to_string(row.Index(k)) + "]";
    if (row.Indexed())
        return name + "[" + std::to_string(row.Index(k)) + "]";
    return name;
}

namespace {

// Writes and reads one row element by element through its member. The plans
// below do the same in runs; this is what they stand for, and what a row that
// cannot become a run (none at present) still goes through.
void WriteRow(const FieldRow& row, const EditSet& set, std::span<std::uint8_t> bytes)
{
    for (std::size_t k = 0; k < row.count; ++k) {
        const std::size_t at = row.offset + k * row.width;
        switch (row.kind) {
        case FieldKind::Byte:
        case FieldKind::Slot: bytes[at] = static_cast<std::uint8_t>(ElementValue(set, row, k)); break;
        case FieldKind::Word: {
            const auto word = static_cast<std::uint16_t>(ElementValue(set, row, k));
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
            bytes[at] = std::min<std::uint8_t>(bytes[at], ShortString::MaxLength);
            break;
        }
        case FieldKind::Reserved: bytes[at] = 0; break;
        case FieldKind::Checksum: break;
        }
    }
}

void ReadRow(const FieldRow& row, std::span<const std::uint8_t> bytes, EditSet& set)
{
    for (std::size_t k = 0; k < row.count; ++k) {
        const std::size_t at = row.offset + k * row.width;
        switch (row.kind) {
        case FieldKind::Byte:
        case FieldKind::Slot: SetElementValue(set, row, k, bytes[at]); break;
        case FieldKind::Word: {
            const bool big = row.order == ByteOrder::BigEndian;
            const unsigned first = bytes[at], second = bytes[at + 1];
            SetElementValue(set, row, k, big ? first * 256 + second : second * 256 + first);
            break;
        }
        case FieldKind::Text:
        case FieldKind::Image: {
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

constexpr bool IsRead(const FieldRow& row)
{
    return !row.copy && row.kind != FieldKind::Reserved && row.kind != FieldKind::Checksum;
}

// A layout's rows turned into runs, once per layout: a run of bytes that lie
// in the same order in the file and in the set is one copy, however many rows
// and elements it spans (the three name tables of the image, the image in the
// set file), and a table of words, slot bytes or short strings is one loop
// over its elements. Where each element of a row lies in the set is asked of
// the row's member once, through the same checked path the element-wise walk
// takes, on a set made for the purpose; a row whose elements do not follow
// each other at their own width stays element-wise.
enum class RunKind : std::uint8_t { Copy, Words, Slots, ShortTexts, Zeros, Row };

struct Run {
    RunKind kind;
    bool big = false;               // Words: big-endian
    std::size_t fileAt = 0;         // first byte in the file
    std::size_t setAt = 0;          // first byte in the set (Slots: the car numbers)
    std::size_t flagAt = 0;         // Slots: the flags
    std::size_t count = 0;          // Copy, Zeros: bytes; otherwise elements
    const FieldRow* row = nullptr;  // Row: the row walked element by element
};

struct Plan {
    std::vector<Run> writes;  // every row, in the rows' order
    std::vector<Run> reads;   // the rows read back
    std::size_t writeEnd = 0, readEnd = 0;
};

std::size_t PlaceIn(const EditSet& set, const void* p)
{
    return static_cast<std::size_t>(static_cast<const std::uint8_t*>(p) - reinterpret_cast<const std::uint8_t*>(&set));
}

// Where element k of a row starts in `set`, and whether the elements follow each other at `stride`.
template <typename Place>
bool Evenly(const FieldRow& row, std::size_t stride, Place&& place, std::size_t& first)
{
    first = place(0);
    for (std::size_t k = 1; k < row.count; ++k)
        if (place(k) != first + k * stride)
            return false;
    return true;
}

Run RunOf(const FieldRow& row, const EditSet& probe)
{
    Run run{RunKind::Row};
    run.row = &row;
    run.fileAt = row.offset;
    run.count = row.count;
    const auto value = [&](std::size_t k) {
        return WithMember(probe, row.id,
                          [&](const auto& member) -> std::size_t { return PlaceIn(probe, &Element(member, row, k)); });
    };
    const auto bytesAt = [&](std::size_t k) { return PlaceIn(probe, ElementBytes(probe, row, k).data()); };
    std::size_t first = 0;
    switch (row.kind) {
    case FieldKind::Byte:
        if (Evenly(row, 1, value, first))
            run = {RunKind::Copy, false, row.offset, first, 0, row.count};
        break;
    case FieldKind::Word:
        if (row.width == 2 && Evenly(row, 2, value, first))
            run = {RunKind::Words, row.order == ByteOrder::BigEndian, row.offset, first, 0, row.count};
        break;
    case FieldKind::Slot: {
        std::size_t flags = 0;
        const auto flagAt = [&](std::size_t k) { return PlaceIn(probe, &probe.SlotFlag[row.Index(k)]); };
        if (Evenly(row, 1, value, first) && Evenly(row, 1, flagAt, flags))
            run = {RunKind::Slots, false, row.offset, first, flags, row.count};
        break;
    }
    case FieldKind::Text:
    case FieldKind::Image:
        if (Evenly(row, row.width, bytesAt, first))
            run = {RunKind::Copy, false, row.offset, first, 0, row.width * row.count};
        break;
    case FieldKind::ShortText:
        if (row.width == ShortString::Size && Evenly(row, row.width, bytesAt, first))
            run = {RunKind::ShortTexts, false, row.offset, first, 0, row.count};
        break;
    case FieldKind::Reserved: run = {RunKind::Zeros, false, row.offset, 0, 0, row.width * row.count}; break;
    case FieldKind::Checksum: break;
    }
    return run;
}

// Appends a run, joined to the one before where both go on from where it ends.
void Append(std::vector<Run>& runs, const Run& run)
{
    if (!runs.empty() && (run.kind == RunKind::Copy || run.kind == RunKind::Zeros)) {
        Run& last = runs.back();
        const bool follows = last.kind == run.kind && last.fileAt + last.count == run.fileAt &&
                             (run.kind == RunKind::Zeros || last.setAt + last.count == run.setAt);
        if (follows) {
            last.count += run.count;
            return;
        }
    }
    runs.push_back(run);
}

Plan MakePlan(std::span<const FieldRow> rows)
{
    static const EditSet probe{};
    Plan plan;
    for (const auto& row : rows) {
        plan.writeEnd = std::max(plan.writeEnd, row.End());
        if (row.kind == FieldKind::Checksum)
            continue;
        const Run run = RunOf(row, probe);
        Append(plan.writes, run);
        if (IsRead(row)) {
            plan.readEnd = std::max(plan.readEnd, row.End());
            Append(plan.reads, run);
        }
    }
    return plan;
}

// The two layouts' plans are made on first use and kept; any other rows get one per call.
template <typename Use>
void WithPlan(std::span<const FieldRow> rows, Use&& use)
{
    const auto same = [&](std::span<const FieldRow> layout) {
        return rows.data() == layout.data() && rows.size() == layout.size();
    };
    if (same(StateImageFields)) {
        static const Plan image = MakePlan(StateImageFields);
        use(image);
    } else if (same(EditorFileFields)) {
        static const Plan file = MakePlan(EditorFileFields);
        use(file);
    } else {
        use(MakePlan(rows));
    }
}

std::uint16_t WordAt(const std::uint8_t* p)
{
    std::uint16_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

}  // namespace

void WriteFields(std::span<const FieldRow> rows, const EditSet& set, std::span<std::uint8_t> bytes)
{
    WithPlan(rows, [&](const Plan& plan) {
        if (plan.writeEnd > bytes.size())
            throw RangeError();
        const auto* from = reinterpret_cast<const std::uint8_t*>(&set);
        std::uint8_t* to = bytes.data();
        for (const Run& run : plan.writes) {
            std::uint8_t* out = to + run.fileAt;
            const std::uint8_t* in = from + run.setAt;
            switch (run.kind) {
            case RunKind::Copy: std::memcpy(out, in, run.count); break;
            case RunKind::Zeros: std::memset(out, 0, run.count); break;
            case RunKind::Words:
                for (std::size_t k = 0; k < run.count; ++k) {
                    const std::uint16_t word = WordAt(in + 2 * k);
                    out[2 * k] = static_cast<std::uint8_t>(run.big ? word >> 8 : word & 0xFF);
                    out[2 * k + 1] = static_cast<std::uint8_t>(run.big ? word & 0xFF : word >> 8);
                }
                break;
            case RunKind::Slots: {
                const std::uint8_t* flags = from + run.flagAt;
                for (std::size_t k = 0; k < run.count; ++k)
                    out[k] = static_cast<std::uint8_t>(flags[k] != 0 ? (in[k] | 0x80u) : in[k]);
                break;
            }
            case RunKind::ShortTexts:
                std::memcpy(out, in, run.count * ShortString::Size);
                for (std::size_t k = 0; k < run.count; ++k) {
                    std::uint8_t& length = out[k * ShortString::Size];
                    length = std::min<std::uint8_t>(length, ShortString::MaxLength);
                }
                break;
            case RunKind::Row: WriteRow(*run.row, set, bytes); break;
            }
        }
    });
}

void ReadFields(std::span<const FieldRow> rows, std::span<const std::uint8_t> bytes, EditSet& set)
{
    WithPlan(rows, [&](const Plan& plan) {
        if (plan.readEnd > bytes.size())
            throw RangeError();
        auto* to = reinterpret_cast<std::uint8_t*>(&set);
        const std::uint8_t* from = bytes.data();
        for (const Run& run : plan.reads) {
            const std::uint8_t* in = from + run.fileAt;
            std::uint8_t* out = to + run.setAt;
            switch (run.kind) {
            case RunKind::Copy: std::memcpy(out, in, run.count); break;
            case RunKind::Zeros: break;
            case RunKind::Words:
                for (std::size_t k = 0; k < run.count; ++k) {
                    const unsigned first = in[2 * k], second = in[2 * k + 1];
                    const auto word = static_cast<std::uint16_t>(run.big ? first * 256 + second : second * 256 + first);
                    std::memcpy(out + 2 * k, &word, sizeof word);
                }
                break;
            case RunKind::Slots: {
                std::uint8_t* flags = to + run.flagAt;
                for (std::size_t k = 0; k < run.count; ++k) {
                    flags[k] = (in[k] & 0x80u) != 0 ? 1 : 0;
                    out[k] = static_cast<std::uint8_t>(in[k] & 0x7Fu);
                }
                break;
            }
            case RunKind::ShortTexts:
                std::memcpy(out, in, run.count * ShortString::Size);
                for (std::size_t k = 0; k < run.count; ++k) {
                    std::uint8_t& length = out[k * ShortString::Size];
                    length = std::min<std::uint8_t>(length, ShortString::MaxLength);
                }
                break;
            case RunKind::Row: ReadRow(*run.row, bytes, set); break;
            }
        }
    });
}

namespace {

std::array<ByteRole, LayoutSize(r::EditorFile)> BuildRoles()
{
    std::array<ByteRole, LayoutSize(r::EditorFile)> roles{};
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
    static const auto roles = BuildRoles();
    return offset < roles.size() ? roles[offset] : ByteRole::Checksum;
}

}  // namespace vyr
