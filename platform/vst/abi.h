/*
 * Fixes the binary layout and the numbers through which plug-in and host talk to each other. The
 * host reads and calls through AEffect directly, while other requests go as a TEffectOpcode to its
 * dispatcher or as a THostOpcode to the host's callback, with the meaning of index, value, ptr and
 * opt depending on the opcode. Times, events, the editor's rectangle and keys travel as the
 * smaller records. The assertions stop the build if the size or a checked offset of a record
 * changes.
 */
#pragma once

// The records and numbers that a VST 2.4 host on x86-64 relies on.

#include <cstddef>
#include <cstdint>

struct AEffect;

// Calls in both directions have this shape: the plug-in's dispatcher and the host's callback.
using TOpcodeCall = intptr_t (*)(AEffect* effect, int32_t opcode, int32_t index, intptr_t value,
                                 void* ptr, float opt);
using audioMasterCallback = TOpcodeCall;

// inputs and outputs are arrays of channel pointers, and each channel holds the given number of
// frames.
template <class Sample>
using TProcessCall = void (*)(AEffect* effect, Sample** inputs, Sample** outputs, int32_t frames);

inline constexpr int32_t kEffectMagic = 0x56737450;
inline constexpr int32_t kEffectIdentity = 0x4E764566;
inline constexpr int32_t kVstVersion = 2400;

// Single bits, combined with | in AEffect::flags.
enum TEffectFlag : int32_t {
  effFlagsHasEditor = 0x1,
  effFlagsCanReplacing = 0x10,
  effFlagsProgramChunks = 0x20,
  effFlagsIsSynth = 0x100,
  effFlagsCanDoubleReplacing = 0x1000,
};

// Order and width of the fields are the contract, so none may be added, removed or moved. The
// compiler pads after magic to bring dispatcher to offset 8, and after flags to bring forHost to
// 64.
struct AEffect {
  int32_t magic;
  TOpcodeCall dispatcher;
  TProcessCall<float> processAccumulating;
  void (*setParameter)(AEffect* effect, int32_t index, float value);
  float (*getParameter)(AEffect* effect, int32_t index);
  int32_t numPrograms;
  int32_t numParams;
  int32_t numInputs;
  int32_t numOutputs;
  int32_t flags;
  intptr_t forHost[2];
  int32_t initialDelay;
  int32_t unused[2];
  float ioRatio;
  void* object;
  void* user;
  int32_t uniqueID;
  int32_t version;
  TProcessCall<float> processReplacing;
  TProcessCall<double> processDoubleReplacing;
  // Fills the record up from offset 136 to its full 192 bytes.
  char spare[56];
};
// The offsets assume pointers of 8 bytes, so a 32-bit build fails here.
static_assert(sizeof(AEffect) == 192);
static_assert(offsetof(AEffect, dispatcher) == 8 && offsetof(AEffect, processAccumulating) == 16);
static_assert(offsetof(AEffect, setParameter) == 24 && offsetof(AEffect, getParameter) == 32);
static_assert(offsetof(AEffect, numPrograms) == 40 && offsetof(AEffect, numParams) == 44);
static_assert(offsetof(AEffect, numInputs) == 48 && offsetof(AEffect, numOutputs) == 52);
static_assert(offsetof(AEffect, flags) == 56 && offsetof(AEffect, initialDelay) == 80);
static_assert(offsetof(AEffect, ioRatio) == 92 && offsetof(AEffect, object) == 96);
static_assert(offsetof(AEffect, uniqueID) == 112 && offsetof(AEffect, version) == 116);
static_assert(offsetof(AEffect, processReplacing) == 120);
static_assert(offsetof(AEffect, processDoubleReplacing) == 128);

// What a host asks of the plug-in.
enum TEffectOpcode : int32_t {
  // The host sends these numbers, so they must not be renumbered to close the gaps.
  effOpen = 0,
  effClose = 1,
  effSetProgram = 2,
  effGetProgram = 3,
  effSetProgramName = 4,
  effGetProgramName = 5,
  effGetParamLabel = 6,
  effGetParamDisplay = 7,
  effGetParamName = 8,
  effSetSampleRate = 10,
  effSetBlockSize = 11,
  effMainsChanged = 12,
  effEditGetRect = 13,
  effEditOpen = 14,
  effEditClose = 15,
  effEditIdle = 19,
  effIdentify = 22,
  effGetChunk = 23,
  effSetChunk = 24,
  effProcessEvents = 25,
  effCanBeAutomated = 26,
  effGetProgramNameIndexed = 29,
  effGetEffectName = 45,
  effGetVendorString = 47,
  effGetProductString = 48,
  effGetVendorVersion = 49,
  effCanDo = 51,
  effGetVstVersion = 58,
  effEditKeyDown = 59,
  effEditKeyUp = 60,
};

// What the plug-in asks of its host.
enum THostOpcode : int32_t {
  // The same holds in this direction: the host knows a request only by its number. The two lists
  // are separate, so 3 is audioMasterIdle here but effGetProgram above.
  audioMasterAutomate = 0,
  audioMasterVersion = 1,
  audioMasterCurrentId = 2,
  audioMasterIdle = 3,
  audioMasterWantMidi = 6,
  audioMasterGetTime = 7,
  audioMasterProcessEvents = 8,
  audioMasterGetVendorString = 32,
  audioMasterGetProductString = 33,
  audioMasterGetVendorVersion = 34,
  audioMasterGetLanguage = 38,
  audioMasterUpdateDisplay = 42,
};

// The one effCanDo question that this plug-in's layers know.
inline constexpr char kCanReceiveMidi[] = "receiveVstMidiEvent";

// Bits of VstTimeInfo::flags, and of the filter with which a plug-in asks for the record.
enum TTimeFlag : int32_t {
  // To ask for the musical position and the tempo, a plug-in passes 0x200 | 0x400 = 0x600. The
  // host may leave a bit unset in its answer, so the matching fields count only when their bit is
  // set there.
  kVstTransportPlaying = 0x2,
  kVstTransportRecording = 0x8,
  kVstPpqPosValid = 0x200,
  kVstTempoValid = 0x400,
  kVstBarsValid = 0x800,
  kVstTimeSigValid = 0x2000,
};

// Eight doubles take 64 bytes and six integers 24, which makes 88 with no padding.
struct VstTimeInfo {
  double samplePos;
  double sampleRate;
  double nanoSeconds;
  double ppqPos;
  double tempo;
  double barStartPos;
  double cycleStartPos;
  double cycleEndPos;
  int32_t timeSigNumerator;
  int32_t timeSigDenominator;
  int32_t smpteOffset;
  int32_t smpteFrameRate;
  int32_t samplesToNextClock;
  int32_t flags;
};
static_assert(sizeof(VstTimeInfo) == 88 && offsetof(VstTimeInfo, flags) == 84);
static_assert(offsetof(VstTimeInfo, ppqPos) == 24 && offsetof(VstTimeInfo, tempo) == 32);
static_assert(offsetof(VstTimeInfo, barStartPos) == 40);
static_assert(offsetof(VstTimeInfo, timeSigNumerator) == 64);
static_assert(offsetof(VstTimeInfo, timeSigDenominator) == 68);

// Every event record begins with one of these.
enum TEventType : int32_t {
  kVstMidiType = 1,
  kVstSysExType = 6,
};

// Six integers put midiData at offset 24. The type comes first here as in VstMidiSysexEvent, so a
// reader can look at it before choosing the record to cast to.
struct VstMidiEvent {
  int32_t type;
  int32_t byteSize;
  int32_t deltaFrames;
  int32_t flags;
  int32_t noteLength;
  int32_t noteOffset;
  uint8_t midiData[4];
  int8_t detune;
  uint8_t noteOffVelocity;
  uint8_t reserved1;
  uint8_t reserved2;
};
static_assert(sizeof(VstMidiEvent) == 32);
static_assert(offsetof(VstMidiEvent, deltaFrames) == 8 && offsetof(VstMidiEvent, midiData) == 24);

// The five integers end at 20, and padding brings reserved1 to 24 and the pointer to 32. The data
// itself lies outside the record, dumpBytes long.
struct VstMidiSysexEvent {
  int32_t type;
  int32_t byteSize;
  int32_t deltaFrames;
  int32_t flags;
  int32_t dumpBytes;
  intptr_t reserved1;
  char* sysexDump;
  intptr_t reserved2;
};
static_assert(sizeof(VstMidiSysexEvent) == 48 && offsetof(VstMidiSysexEvent, dumpBytes) == 16);
static_assert(offsetof(VstMidiSysexEvent, sysexDump) == 32);

// Loops must run to numEvents and not to the declared length of events.
struct VstEvents {
  int32_t numEvents;
  intptr_t reserved;
  void* events[2];  // A longer list runs on past the end of the record.
};
static_assert(sizeof(VstEvents) == 32 && offsetof(VstEvents, events) == 16);

// The order is top, left, bottom, right, unlike CRect's left, top, right, bottom, so values listed
// by position cannot be carried from one to the other.
struct ERect {
  int16_t top;
  int16_t left;
  int16_t bottom;
  int16_t right;
};
static_assert(sizeof(ERect) == 8 && offsetof(ERect, bottom) == 4 && offsetof(ERect, right) == 6);

// The fields fill 6 bytes, and the alignment of character pads the record to 8.
struct VstKeyCode {
  int32_t character;
  uint8_t virt;
  uint8_t modifier;
};
static_assert(sizeof(VstKeyCode) == 8 && offsetof(VstKeyCode, modifier) == 5);
