#pragma once
// The save library: one game save, the summary derived from it and one set of device preferences, each
// turned into a blob and handed to a storage handler.
//
// A blob is the game version that wrote it (three unsigned 16-bit little-endian numbers) followed by what
// the record type's serializer writes. Every operation returns a Task that is complete on return; a
// failure is the task's error, rethrown by Get()/Wait(). The manager retries nothing and logs nothing
// (LoadStoredFiles, the start-up policy, is the exception). A failed load leaves Current and
// LocalPreferences, and the text language, as they were; a failed write leaves the stored files as they
// were whenever it fails before the handler is reached.

#include <concepts>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "data/saves/binary_stream.h"
#include "data/saves/game_save.h"
#include "data/saves/game_save_handler.h"
#include "data/saves/save_errors.h"
#include "data/saves/save_serializer.h"
#include "data/saves/save_task.h"
#include "data/saves/save_version.h"
#include "data/saves/save_version_hooks.h"
#include "data/saves/slot_id.h"

namespace Kestrad::Saves {

namespace detail {
// "QuorGameSave" for Kestrad::Saves::QuorGameSave.
std::string SimpleTypeName(const std::type_info& type);
[[noreturn]] void NoSerializer(const std::type_info& type);
// Puts the text language back when a read fails half-way (reading preferences switches it as it goes).
class LanguageGuard {
public:
    LanguageGuard();
    ~LanguageGuard();
    void Keep() { keep_ = true; }

private:
    int language_;
    bool keep_ = false;
};
void LogStartupFailure(const char* what, const std::exception_ptr& error, bool movedAside,
                       const std::exception_ptr& moveError);
// An automatic save without its summary (or the reverse): null when it was kept aside.
void LogIncompleteSave(const std::exception_ptr& moveError);
}  // namespace detail

// What LoadStoredFiles read.
struct StoredFilesLoad {
    bool localPreferencesLoaded = false;
    bool autoLoaded = false;
};

template <typename TGameSave, typename TGameSaveSummary, typename TLocalPreferences>
requires std::derived_from<TGameSave, GameSave<TGameSaveSummary>> &&
    std::derived_from<TGameSaveSummary, GameSaveSummary> &&
    std::derived_from<TLocalPreferences, LocalPreferences>
class GameSaveManager {
public:
    std::shared_ptr<TGameSave> Current;
    std::unique_ptr<GameSaveHandler> Handler;
    std::shared_ptr<TLocalPreferences> LocalPreferences;

    // A second serializer for the same type is refused (std::logic_error); the first stays.
    template <typename T>
    void RegisterSerializer(std::unique_ptr<SaveSerializer<T>> serializer) {
        const std::type_index type(typeid(T));
        if (serializers_.contains(type))
            throw std::logic_error("A serializer is already registered for the type " +
                                   detail::SimpleTypeName(typeid(T)) + ".");
        serializers_.emplace(type, std::move(serializer));
    }

    Task<bool> ExistsAuto() { return Exists(SlotId::Auto()); }
    Task<> LoadAuto() { return Load(SlotId::Auto()); }
    Task<> SaveAuto() { return Save(SlotId::Auto()); }

    Task<bool> ExistsLocalPreferences() {
        return Task<bool>::Run([&] { return Storage().ExistsLocalPreferences().Get(); });
    }
    // Storage that gives no bytes leaves LocalPreferences as it is.
    Task<> LoadLocalPreferences() {
        return Task<>::Run([&] {
            const Bytes bytes = Storage().LoadLocalPreferences().Get();
            if (bytes.empty()) return;
            LocalPreferences = GetObjectFromBytes<TLocalPreferences>(bytes);
        });
    }
    Task<> SaveLocalPreferences() {
        return Task<>::Run([&] {
            if (!LocalPreferences) throw NullReferenceError("No preferences set in the save manager.");
            const Bytes bytes = GetBytesFromObject<TLocalPreferences>(LocalPreferences.get());
            Storage().SaveLocalPreferences(bytes).Wait();
        });
    }

    // Keeps the stored automatic save (or what is left of it) aside; true when something was moved.
    Task<bool> MoveAsideAuto() {
        return Task<bool>::Run([&] { return Storage().MoveAside(SlotId::Auto()).Get(); });
    }
    Task<bool> MoveAsideLocalPreferences() {
        return Task<bool>::Run([&] { return Storage().MoveAsideLocalPreferences().Get(); });
    }

    // The start-up load: the device preferences, then the automatic save, each when it exists. A file that
    // cannot be read is logged and moved aside (never overwritten later) and the other still loads; an
    // automatic save without its summary counts as absent and is moved aside too. Never throws.
    StoredFilesLoad LoadStoredFiles() {
        StoredFilesLoad result;
        const auto attempt = [](const char* what, auto exists, auto load, auto moveAside) {
            const Task<bool> present = exists();
            if (present.Failed()) {
                detail::LogStartupFailure(what, present.Error(), false, nullptr);
                return false;
            }
            if (!present.Get()) return false;
            const Task<> loaded = load();
            if (!loaded.Failed()) return true;
            const Task<bool> moved = moveAside();
            detail::LogStartupFailure(what, loaded.Error(), !moved.Failed() && moved.Get(), moved.Error());
            return false;
        };
        result.localPreferencesLoaded = attempt(
            "device preferences", [&] { return ExistsLocalPreferences(); },
            [&] { return LoadLocalPreferences(); }, [&] { return MoveAsideLocalPreferences(); });
        result.autoLoaded = attempt(
            "automatic save", [&] { return ExistsAuto(); }, [&] { return LoadAuto(); },
            [&] { return MoveAsideAuto(); });
        if (!result.autoLoaded && Handler) {
            const Task<bool> present = ExistsAuto();
            if (!present.Failed() && !present.Get()) {
                const Task<bool> moved = MoveAsideAuto();
                if (moved.Failed() || moved.Get()) detail::LogIncompleteSave(moved.Error());
            }
        }
        return result;
    }

    // The blob of an object as a record of type T.
    template <typename T>
    Bytes GetBytesFromObject(const T* object) const {
        if (!object) throw std::invalid_argument("objectToSerialize");
        if constexpr (HasDto<T>) {
            std::unique_ptr<typename T::Dto> dto = object->ToDto();
            if (!dto) throw std::runtime_error("Method ToDto doesn't exist (check the implementation).");
            return WriteBlob<T>(*dto);
        } else {
            return WriteBlob<T>(*object);
        }
    }

    // Reads a blob as a record of type T (through the older types of its chain when the blob is older).
    template <typename T>
    std::unique_ptr<T> GetObjectFromBytes(std::span<const std::uint8_t> bytes) const {
        detail::LanguageGuard language;
        BinaryReader reader(bytes);
        const std::uint16_t major = reader.ReadUInt16();
        const std::uint16_t minor = reader.ReadUInt16();
        const std::uint16_t patch = reader.ReadUInt16();
        auto object = ReadChain<T, T>(reader, MakeVersion(major, minor, patch));
        language.Keep();
        return object;
    }

private:
    GameSaveHandler& Storage() const {
        if (!Handler) throw NullReferenceError("No save handler set in the save manager.");
        return *Handler;
    }

    Task<bool> Exists(SlotId slot) {
        return Task<bool>::Run([&] { return Storage().Exists(slot).Get(); });
    }
    Task<> Load(SlotId slot) {
        return Task<>::Run([&] {
            const Bytes bytes = Storage().Load(slot).Get();
            Current = GetObjectFromBytes<TGameSave>(bytes);
        });
    }
    // Both blobs are made before the storage is touched.
    Task<> Save(SlotId slot) {
        return Task<>::Run([&] {
            if (!Current) throw NullReferenceError("No save file set in the save manager.");
            const std::unique_ptr<TGameSaveSummary> summary = Current->GetSummary();
            const Bytes summaryBytes = GetBytesFromObject<TGameSaveSummary>(summary.get());
            const Bytes saveBytes = GetBytesFromObject<TGameSave>(Current.get());
            Storage().Save(slot, summaryBytes, saveBytes).Wait();
        });
    }

    template <typename T>
    const SaveSerializer<T>* SerializerFor() const {
        const auto found = serializers_.find(std::type_index(typeid(T)));
        return found == serializers_.end() ? nullptr
                                           : static_cast<const SaveSerializer<T>*>(found->second.get());
    }

    // Requested: the type named in the message when no serializer is found.
    template <typename Requested, typename Stored>
    Bytes WriteBlob(const Stored& stored) const {
        const SaveSerializer<Stored>* serializer = SerializerFor<Stored>();
        if (!serializer) detail::NoSerializer(typeid(Requested));
        Bytes buffer;
        BinaryWriter writer(buffer);
        const SoftVersion version = CurrentGameVersion();
        writer.WriteUInt16(VersionMajor(version));
        writer.WriteUInt16(VersionMinor(version));
        writer.WriteUInt16(VersionPatch(version));
        serializer->ToBytes(writer, stored);
        return buffer;
    }

    template <typename T, typename Requested>
    std::unique_ptr<T> ReadChain(BinaryReader& reader, const SoftVersion& saved) const {
        std::unique_ptr<T> object;
        if constexpr (HasPreviousVersion<T>) {
            if (VersionLess(saved, MinimalVersionOf<T>())) {
                auto older = ReadChain<typename T::PreviousVersion, Requested>(reader, saved);
                object = older->Up();
                if (!object) throw std::runtime_error("Method Up gave no object (check the implementation).");
            }
        }
        if (!object) object = ReadStored<T, Requested>(reader);
        if constexpr (HasFixes<T>) object->Fixes(saved);
        return object;
    }

    template <typename T, typename Requested>
    std::unique_ptr<T> ReadStored(BinaryReader& reader) const {
        using Stored = StoredForm<T>;
        const SaveSerializer<Stored>* serializer = SerializerFor<Stored>();
        if (!serializer) detail::NoSerializer(typeid(Requested));
        std::unique_ptr<Stored> stored = serializer->FromBytes(reader);
        if (!stored) throw SaveFormatError(SaveFormatError::NoObject);
        if constexpr (HasDto<T>) {
            std::unique_ptr<T> object = stored->ToBaseObject();
            if (!object)
                throw std::runtime_error("Method ToBaseObject doesn't exist (check the implementation).");
            return object;
        } else {
            return stored;
        }
    }

    std::map<std::type_index, std::unique_ptr<SaveSerializerBase>> serializers_;
};

}  // namespace Kestrad::Saves
