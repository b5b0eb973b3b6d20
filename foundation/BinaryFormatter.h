#pragma once
// The binary formatter: the byte form of every stored and exchanged binary
// payload (base files and the base stream, the link's messages, service calls,
// the local base cache). Numbers are little-endian and nothing is aligned or
// padded; strings and streams are a signed 32-bit byte count followed by the
// bytes. The layout, a worked example and the checks a reader makes are in
// foundation/format-binaire.md.
//
// TBinaryFormatterWithSize puts each fixed-size value's size (32 bits) in
// front of it, so that a reader meets a value of another size, skips it and
// goes on, and it writes nested sections as size-prefixed blocks.
//
// Every count and size read from the stream is checked against the bytes
// that remain before anything is allocated: a larger one is a failed read.
#include <memory>
#include <vector>

#include "foundation/Formatter.h"
#include "platform/Flux.h"

class IBinaryFormatter : public virtual IFormatter {
 public:
  static constexpr TGUID IID = "{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}"_guid;
  // The bytes as they are, without any size prefix.
  virtual int32_t WriteRaw(const void* ABuffer, int32_t ACount) = 0;
  virtual int32_t ReadRaw(void* ABuffer, int32_t ACount) = 0;
  // The stream form: the source's size (signed 32 bits), then its whole
  // content from its beginning. Reading copies the bytes into the
  // destination at its current position.
  virtual int32_t WriteStream(TStream* ASource) = 0;
  virtual int32_t ReadStream(TStream* ADestination) = 0;

 protected:
  ~IBinaryFormatter() = default;
};

class TBinaryFormatter : public TCustomFormatter, public virtual IBinaryFormatter {
  MK_CLASSE(TBinaryFormatter);

 public:
  using TCustomFormatter::TCustomFormatter;

  int32_t WriteBoolean(Boolean AValeur) override;
  // The byte is kept as read (2 stays 2).
  int32_t ReadBoolean(Boolean& AValeur) override;
  int32_t WriteChar(Char AValeur) override;
  int32_t ReadChar(Char& AValeur) override;
  int32_t WriteShortInt(int8_t AValeur) override;
  int32_t ReadShortInt(int8_t& AValeur) override;
  int32_t WriteSmallInt(int16_t AValeur) override;
  int32_t ReadSmallInt(int16_t& AValeur) override;
  int32_t WriteLongInt(int32_t AValeur) override;
  int32_t ReadLongInt(int32_t& AValeur) override;
  int32_t WriteInt64(int64_t AValeur) override;
  int32_t ReadInt64(int64_t& AValeur) override;
  int32_t WriteByte(uint8_t AValeur) override;
  int32_t ReadByte(uint8_t& AValeur) override;
  int32_t WriteWord(uint16_t AValeur) override;
  int32_t ReadWord(uint16_t& AValeur) override;
  int32_t WriteLongWord(uint32_t AValeur) override;
  int32_t ReadLongWord(uint32_t& AValeur) override;
  int32_t WriteSingle(float AValeur) override;
  int32_t ReadSingle(float& AValeur) override;
  int32_t WriteDouble(double AValeur) override;
  int32_t ReadDouble(double& AValeur) override;
  // 10 bytes (platform/Extended.h).
  int32_t WriteExtended(Extended AValeur) override;
  int32_t ReadExtended(Extended& AValeur) override;
  int32_t WriteDateTime(TDateTime AValeur) override;
  int32_t ReadDateTime(TDateTime& AValeur) override;
  int32_t WriteString(ChaineVue AValeur) override;
  // A stored size below 0 reads as the empty text (its 4 bytes consumed).
  int32_t ReadString(Chaine& AValeur) override;
  // 16 bytes in memory order.
  int32_t WriteGUID(const TGUID& AValeur) override;
  int32_t ReadGUID(TGUID& AValeur) override;

  // Adds enumerations (the ordinal as 32 bits, range checked), sets (their
  // bytes, stray bits checked) and dynamic arrays (the count, then each
  // element by its own type) to the rules of TCustomFormatter.
  int32_t Write(const void* AValeur, const TTypeInfo* ATypeInfo) override;
  int32_t Read(void* AValeur, const TTypeInfo* ATypeInfo) override;
  // Raw transfers here; every fixed-size primitive goes through them.
  int32_t WriteBuffer(const void* ABuffer, int32_t ACount) override;
  int32_t ReadBuffer(void* ABuffer, int32_t ACount) override;
  // True: a buffer is its bytes alone.
  bool TamponsJointifs() override { return true; }
  // Nothing is written or read: 0.
  int32_t BeginWriteSection(ChaineVue ANom) override;
  int32_t BeginReadSection(ChaineVue ANom) override;
  int32_t EndWriteSection() override;
  int32_t EndReadSection() override;

  int32_t WriteRaw(const void* ABuffer, int32_t ACount) override;
  int32_t ReadRaw(void* ABuffer, int32_t ACount) override;
  int32_t WriteStream(TStream* ASource) override;
  // A stored size of 0 or below reads nothing more (4).
  int32_t ReadStream(TStream* ADestination) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  // The bytes left to read in the current stream.
  int64_t OctetsRestants();

 private:
  int32_t EcrireEntier(uint64_t AValeur, int32_t ATaille);
  int32_t LireEntier(uint64_t& AValeur, int32_t ATaille);
  int32_t EcrireEnumeration(const void* AValeur, const TTypeInfo& AType);
  int32_t LireEnumeration(void* AValeur, const TTypeInfo& AType);
  int32_t EcrireEnsemble(const void* AValeur, const TTypeInfo& AType);
  int32_t LireEnsemble(void* AValeur, const TTypeInfo& AType);
  int32_t EcrireTableau(const void* AValeur, const TTypeInfo& AType);
  int32_t LireTableau(void* AValeur, const TTypeInfo& AType);
};

class TBinaryFormatterWithSize : public TBinaryFormatter {
  MK_CLASSE(TBinaryFormatterWithSize);

 public:
  using TBinaryFormatter::TBinaryFormatter;
  ~TBinaryFormatterWithSize() override;

  // The buffer of the innermost open section, otherwise the formatter's stream.
  TStream* GetStream() override;
  // 4.
  int32_t TaillePrefixeValeur() override;
  // The count (32 bits), then the bytes: 4 + count.
  int32_t WriteBuffer(const void* ABuffer, int32_t ACount) override;
  // A stored size other than ACount raises EReadError with the raise flag;
  // without it the stored value is skipped and -1 answered.
  int32_t ReadBuffer(void* ABuffer, int32_t ACount) override;
  // False: each buffer has its size in front of it.
  bool TamponsJointifs() override { return false; }
  // What is written inside a section goes to a buffer, written in the stream
  // form when the section ends; reading a section takes its whole block, and
  // the bytes of it left unread are dropped when it ends. Ending a section
  // that is not open answers -1.
  int32_t BeginWriteSection(ChaineVue ANom) override;
  int32_t BeginReadSection(ChaineVue ANom) override;
  int32_t EndWriteSection() override;
  int32_t EndReadSection() override;

 private:
  // The buffer of depth FNiveauSection, created or emptied.
  TMemoryStream* TamponNiveauCourant();

  std::vector<std::unique_ptr<TMemoryStream>> FFluxSections;
  int32_t FNiveauSection = 0;
};
