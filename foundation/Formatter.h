#pragma once
// The formatter: the typed writer and reader through which every value of
// the program is serialised (base files, messages to and from the main
// server, service calls, results and exceptions). A formatter wraps a stream
// and offers, for each primitive type, a write answering the number of bytes
// written and a read answering the number of bytes consumed; both answer -1
// on failure, or raise when the raise flag is set (EWriteError "Erreur
// d'écriture dans le flux" / EReadError "Erreur de lecture du flux").
// Above the primitives it writes class references and objects by the name of
// their meta-information (in capitals, or "NIL"), and values described by
// their type information.
//
// Strings are encoded in UTF-8: it is the only text encoding of the system's
// formatters (the encoding setting is kept for the formatters' interface and
// answers UTF-8 unless a caller sets another, which is then applied).
//
// A formatter is used by one thread at a time. It takes the meta-information
// registry's lock only while it resolves a class name (WriteClass, ReadClass,
// the name of WriteObject and the creation step of ReadObject), never while an
// object's body is written or read.
#include <cstdint>

#include "foundation/ContexteSerialisation.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Boolean.h"
#include "platform/Extended.h"

class IMetaInfo;
class TEncoding;
class TStream;
struct TTypeInfo;
using TDateTime = double;

class TCustomFormatSerialisation;
// A serialisation format, as a class reference (FormatsSerialisation.h).
using TypeClasseFormatSerialisation = const TCustomFormatSerialisation*;

// The typed pairs of the primitive values.
class IFormatterTypesSimples : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}"_guid;
  virtual int32_t WriteBoolean(Boolean AValeur) = 0;
  virtual int32_t ReadBoolean(Boolean& AValeur) = 0;
  virtual int32_t WriteChar(Char AValeur) = 0;
  virtual int32_t ReadChar(Char& AValeur) = 0;
  virtual int32_t WriteShortInt(int8_t AValeur) = 0;
  virtual int32_t ReadShortInt(int8_t& AValeur) = 0;
  virtual int32_t WriteSmallInt(int16_t AValeur) = 0;
  virtual int32_t ReadSmallInt(int16_t& AValeur) = 0;
  virtual int32_t WriteLongInt(int32_t AValeur) = 0;
  virtual int32_t ReadLongInt(int32_t& AValeur) = 0;
  virtual int32_t WriteInt64(int64_t AValeur) = 0;
  virtual int32_t ReadInt64(int64_t& AValeur) = 0;
  virtual int32_t WriteInteger(int32_t AValeur) = 0;
  virtual int32_t ReadInteger(int32_t& AValeur) = 0;
  virtual int32_t WriteByte(uint8_t AValeur) = 0;
  virtual int32_t ReadByte(uint8_t& AValeur) = 0;
  virtual int32_t WriteWord(uint16_t AValeur) = 0;
  virtual int32_t ReadWord(uint16_t& AValeur) = 0;
  virtual int32_t WriteLongWord(uint32_t AValeur) = 0;
  virtual int32_t ReadLongWord(uint32_t& AValeur) = 0;
  virtual int32_t WriteCardinal(uint32_t AValeur) = 0;
  virtual int32_t ReadCardinal(uint32_t& AValeur) = 0;
  virtual int32_t WriteSingle(float AValeur) = 0;
  virtual int32_t ReadSingle(float& AValeur) = 0;
  virtual int32_t WriteDouble(double AValeur) = 0;
  virtual int32_t ReadDouble(double& AValeur) = 0;
  virtual int32_t WriteExtended(Extended AValeur) = 0;
  virtual int32_t ReadExtended(Extended& AValeur) = 0;
  virtual int32_t WriteReal(double AValeur) = 0;
  virtual int32_t ReadReal(double& AValeur) = 0;
  virtual int32_t WriteDateTime(TDateTime AValeur) = 0;
  virtual int32_t ReadDateTime(TDateTime& AValeur) = 0;
  virtual int32_t WriteString(ChaineVue AValeur) = 0;
  virtual int32_t ReadString(Chaine& AValeur) = 0;
  virtual int32_t WriteClass(TClass AValeur) = 0;
  virtual int32_t ReadClass(TClass& AValeur) = 0;
  virtual int32_t WriteGUID(const TGUID& AValeur) = 0;
  virtual int32_t ReadGUID(TGUID& AValeur) = 0;

 protected:
  ~IFormatterTypesSimples() = default;
};

class IFormatter : public virtual IFormatterTypesSimples {
 public:
  static constexpr TGUID IID = "{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}"_guid;
  virtual int32_t WriteBuffer(const void* ABuffer, int32_t ACount) = 0;
  virtual int32_t ReadBuffer(void* ABuffer, int32_t ACount) = 0;
  // True when buffers read one after the other read the very bytes that one
  // buffer of their joined size reads (nothing written around a buffer), so
  // that a reader may read adjacent fields of a record at once. False here.
  virtual bool TamponsJointifs() { return false; }
  // A value at AValeur described by its type information.
  virtual int32_t Write(const void* AValeur, const TTypeInfo* ATypeInfo) = 0;
  virtual int32_t Read(void* AValeur, const TTypeInfo* ATypeInfo) = 0;
  // Named sections (the binary forms do not write the name).
  virtual int32_t BeginWriteSection(ChaineVue ANom) = 0;
  virtual int32_t BeginReadSection(ChaineVue ANom) = 0;
  virtual int32_t EndWriteSection() = 0;
  virtual int32_t EndReadSection() = 0;
  virtual TStream* GetStream() = 0;
  virtual TEncoding* GetEncoding() = 0;
  virtual void SetEncoding(TEncoding* AEncodage) = 0;
  virtual bool GetLeverExceptions() = 0;
  virtual void SetLeverExceptions(bool ALeverExceptions) = 0;
  virtual IPtr<IContexteSerialisation> GetContexte() = 0;
  virtual void SetContexte(IContexteSerialisation* AContexte) = 0;
  // The object's class (its meta-information name, "NIL" for nil), then its
  // body in AFormat. An object that does not support IAvecMetaInfoClasse is
  // not written at all. (A TObjetInterfacable* must be passed as one of the
  // two pointer types.)
  virtual void WriteObject(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) = 0;
  // A new instance of the class named in the stream, its body read in
  // AFormat; nil for "NIL". The reference handed out is the instance's only
  // owner: it is freed with the last reference (an instance its class makes
  // owned is made free-when-unreferenced). A class whose instances count no
  // references (exceptions, serialisable streams) could never be freed that
  // way: EReadError naming it, before its body is read.
  virtual void ReadObject(TypeClasseFormatSerialisation AFormat, IPtr<IInterface>& AObjet) = 0;
  virtual void WriteObject(TObject* AObjet, TypeClasseFormatSerialisation AFormat) = 0;
  // The same, answering the instance, which the caller owns and frees. A
  // class that makes its instances free-when-unreferenced (results, typed
  // values) cannot be owned that way: EReadError naming it, before its body
  // is read.
  virtual TObject* ReadObject(TypeClasseFormatSerialisation AFormat) = 0;

 protected:
  ~IFormatter() = default;
};

// The abstract formatter. It is owned by its creator (never freed when
// unreferenced) and owns its stream when told so.
class TCustomFormatter : public TObjetInterfacable, public virtual IFormatter {
  MK_CLASSE(TCustomFormatter);

 public:
  // AFlux null: the formatter creates a memory stream and owns it.
  TCustomFormatter(TEncoding* AEncodage, bool ALeverExceptions, TStream* AFlux, bool AProprietaireFlux,
                   IInterface* AConteneur);
  ~TCustomFormatter() override;

  // The stream currently written or read.
  TStream* GetStream() override;
  // The name of AMetaInfo as a string, "NIL" for nil.
  virtual int32_t WriteMetaInfo(IMetaInfo* AMetaInfo);
  // Reads a name: "NIL" gives nil; a name without a single registry entry
  // raises "Les méta-informations de nom "%s" sont incomplètes ou
  // manquantes.", whatever the raise flag.
  virtual int32_t ReadMetaInfo(IPtr<IMetaInfo>& AMetaInfo);
  // The bytes put before and after each fixed-size value (0 here).
  virtual int32_t TaillePrefixeValeur();
  virtual int32_t TailleSuffixeValeur();

  // The typed pairs, except the class pair, and the section operations are
  // left to the concrete formatters.
  int32_t WriteClass(TClass AValeur) override;
  // Nil for "NIL" and for a name whose entry is not a class's.
  int32_t ReadClass(TClass& AValeur) override;

  // Integer, Cardinal and Real are LongInt, LongWord and Double. Their reads
  // go through a temporary: after a failure the destination is unchanged.
  int32_t WriteInteger(int32_t AValeur) final;
  int32_t ReadInteger(int32_t& AValeur) final;
  int32_t WriteCardinal(uint32_t AValeur) final;
  int32_t ReadCardinal(uint32_t& AValeur) final;
  int32_t WriteReal(double AValeur) final;
  int32_t ReadReal(double& AValeur) final;

  // Integer, character, float, 64-bit integer, string and class-reference
  // kinds; any other kind raises "%s.Write () ne sait pas écrire une donnée
  // de type %s" ("... Read () ne sait pas lire ..."), whatever the raise flag.
  // Comp and Currency floats are written and read as nothing (0).
  int32_t Write(const void* AValeur, const TTypeInfo* ATypeInfo) override;
  int32_t Read(void* AValeur, const TTypeInfo* ATypeInfo) override;
  // One WriteByte (ReadByte) per byte.
  int32_t WriteBuffer(const void* ABuffer, int32_t ACount) override;
  int32_t ReadBuffer(void* ABuffer, int32_t ACount) override;

  TEncoding* GetEncoding() override;
  void SetEncoding(TEncoding* AEncodage) override;
  bool GetLeverExceptions() override;
  void SetLeverExceptions(bool ALeverExceptions) override;
  IPtr<IContexteSerialisation> GetContexte() override;
  void SetContexte(IContexteSerialisation* AContexte) override;

  void WriteObject(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) override;
  // A class named in the stream that has no instanciator, or whose
  // instances cannot be owned the way the form hands them out, raises
  // EReadError naming it, whatever the raise flag: its body is not read and
  // the stream would be out of step.
  void ReadObject(TypeClasseFormatSerialisation AFormat, IPtr<IInterface>& AObjet) override;
  void WriteObject(TObject* AObjet, TypeClasseFormatSerialisation AFormat) override;
  TObject* ReadObject(TypeClasseFormatSerialisation AFormat) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  // A failed transfer: raises with the raise flag, otherwise answers -1.
  int32_t EchecEcriture();
  int32_t EchecLecture();
  // Takes AObjet, a fresh instance of the class named ANom, reads its body
  // in AFormat and answers it, owned by the caller. An instance its class
  // made free-when-unreferenced is freed and refused (EReadError naming
  // ANom); so is one whose body fails, with the failure.
  TObject* LireObjetPossede(TObject* AObjet, ChaineVue ANom, TypeClasseFormatSerialisation AFormat);
  // UTF-16 <-> bytes of the formatter's encoding.
  std::string EncoderTexte(ChaineVue ATexte);
  Chaine DecoderTexte(const uint8_t* AOctets, size_t ATaille);

  bool FProprietaireFlux;
  bool FLeverExceptions;
  TStream* FFlux;
  TEncoding* FEncodage;
  IPtr<IContexteSerialisation> FContexte;

 private:
  // The new instance named in the stream (the creation step, under the
  // registry's lock) and the name read; null for "NIL".
  TObject* CreerObjetLu(Chaine& ANom);
};
