#pragma once
// The text formatter: a formatter that writes every value as readable text
// instead of bytes (decimal numbers, "true"/"false", dates as
// 2012-06-27T14:05:09, reals with "." whatever the program's settings). Every
// text goes through EcrireBrut, which puts the header in front of the first
// text written at position 0 of the stream, so that a file gets its header
// once, in front of its first line.
//
// The class writes only: LireBrut gives empty texts, so typed reads fail with
// their conversion errors. A descendant that reads (the XML formatter of the
// stored parameter groups) overrides LireBrut, and the typed reads then parse
// what it gives. The section operations are left to the descendants.
#include "foundation/Formatter.h"
#include "platform/ParametresFormat.h"

class TCustomFormateurTexte : public TCustomFormatter {
  MK_CLASSE(TCustomFormateurTexte);

 public:
  TCustomFormateurTexte(TEncoding* AEncodage, IInterface* AConteneur, ChaineVue AEntete, bool AProprietaireFlux,
                        TStream* AFlux, bool ALeverExceptions);

  // Writes AText in the formatter's encoding (the header first when the
  // stream is at position 0) and answers the bytes written; an empty text
  // writes nothing, not even the header, and answers 0. A short write is the
  // framework's write failure.
  virtual int32_t EcrireBrut(ChaineVue AText);
  // The next text; here always empty, answering 0.
  virtual int32_t LireBrut(Chaine& AText);

  int32_t WriteBoolean(Boolean AValeur) override;
  // "true" and "false" only; anything else raises EConvertError.
  int32_t ReadBoolean(Boolean& AValeur) override;
  int32_t WriteChar(Char AValeur) override;
  // Exactly one character, else EConvertError.
  int32_t ReadChar(Char& AValeur) override;
  // Integer reads take a 64-bit decimal and check the type's range
  // (EConvertError "Débordement d'entier").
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
  // General format, up to 15 significant digits, "." as decimal separator.
  // "NAN", "INF" and "-INF", which that format gives for the values without
  // digits, read back as those values.
  int32_t WriteSingle(float AValeur) override;
  int32_t ReadSingle(float& AValeur) override;
  int32_t WriteDouble(double AValeur) override;
  int32_t ReadDouble(double& AValeur) override;
  int32_t WriteExtended(Extended AValeur) override;
  int32_t ReadExtended(Extended& AValeur) override;
  // "yyyy-mm-ddThh:nn:ss", milliseconds dropped. Reading takes six numbers
  // of 4, 2, 2, 2, 2 and 2 digits, each after any non-digits; a text that
  // runs out raises EConvertError "Mauvais format".
  int32_t WriteDateTime(TDateTime AValeur) override;
  int32_t ReadDateTime(TDateTime& AValeur) override;
  int32_t WriteString(ChaineVue AValeur) override;
  int32_t ReadString(Chaine& AValeur) override;
  // The braced form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.
  int32_t WriteGUID(const TGUID& AValeur) override;
  int32_t ReadGUID(TGUID& AValeur) override;

  // Adds enumerations to the framework's rules: written as the value's name
  // (a value outside the type's range raises ERangeError "Erreur d'écriture
  // dans le flux", whatever the raise flag: it has no name); read as the
  // value of the name, stored in the type's ordinal size (an unknown name
  // raises ERangeError "Erreur de lecture du flux"). Signed 32-bit integers
  // are written signed, so that a negative value reads back.
  int32_t Write(const void* AValeur, const TTypeInfo* ATypeInfo) override;
  int32_t Read(void* AValeur, const TTypeInfo* ATypeInfo) override;

 protected:
  // The text of the next value, or a negative count (a failed read without
  // the raise flag) which the typed reads answer as they are.
  int32_t LireTexte(Chaine& AText);
  int32_t LireEntier(int64_t& AValeur, int64_t AMin, int64_t AMax);
  int32_t LireReel(double& AValeur);

  TFormatSettings FFormatNombres;
  Chaine FEntete;
};
