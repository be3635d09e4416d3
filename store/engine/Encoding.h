#pragma once

#include "store/engine/FileHeader.h"
#include "store/engine/Records.h"

// The stored form of every value in a calendar file: packed, little-endian, text in fields of a fixed size.

template<class Value>
constexpr size_t StoredSize = 0;
template<>
inline constexpr size_t StoredSize<FileStamp> = 4;
template<>
inline constexpr size_t StoredSize<ViewPrefsRecord> = 558;
template<>
inline constexpr size_t StoredSize<FileHeader> = 674;
template<>
inline constexpr size_t StoredSize<TaskRecord> = 372;
template<>
inline constexpr size_t StoredSize<AssigneeRecord> = 33;
template<>
inline constexpr size_t StoredSize<TaskAssigneeLink> = 4;

// Text that is too long for its field is cut.
template<class Value>
std::string Encode(const Value& value);

// Any bytes give a value, provided that they reach to the end of its last field.
template<class Value>
Value Decode(std::string_view bytes);

// Every record starts with its id.
RecordId DecodeId(std::string_view record);
void EncodeId(std::string& record, RecordId id);
