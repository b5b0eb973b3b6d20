#pragma once
// Encodings: the conversions between the program's UTF-16 texts and the bytes
// of a Unicode form or of a code page, with the byte-order mark each announces.
// The standard encodings are shared, created on first use and never freed by
// their users; GetEncoding makes a new one that its caller frees.
//
// Code pages are ICU converters. As the system's conversion does, a character
// that the code page cannot hold is first replaced by its closest form
// ("é" -> "e" in US-ASCII, see SansDiacritiques) and otherwise by "?".
// Encodings are immutable and may be used from any thread.
#include <cstdint>
#include <vector>

#include "platform/Classe.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"

// A code page that the converters do not know.
MK_EXCEPTION(EEncodingError, Exception);

class TEncoding : public TObject {
  MK_CLASSE(TEncoding);

 public:
  TEncoding(const TEncoding&) = delete;
  TEncoding& operator=(const TEncoding&) = delete;
  ~TEncoding() override = default;

  // Code page 1252, the program's single-byte code page.
  static TEncoding* Default();
  // Code page 20127.
  static TEncoding* ASCII();
  // Code page 65001; mark EF BB BF.
  static TEncoding* UTF8();
  // UTF-16 little-endian, code page 1200; mark FF FE.
  static TEncoding* Unicode();
  // UTF-16 big-endian, code page 1201; mark FE FF.
  static TEncoding* BigEndianUnicode();
  static bool IsStandardEncoding(const TEncoding* AEncoding);

  // A new encoding of that code page (1200, 1201 and 65001 included); raises
  // EEncodingError "Page de code %d inconnue" when there is none.
  static TEncoding* GetEncoding(int32_t ACodePage);

  // The encoding whose mark starts ABuffer (UTF-8, UTF-16 LE or BE) and the
  // mark's length; otherwise ADefaut (Default() when nil) and 0.
  static int32_t GetBufferEncoding(const std::vector<uint8_t>& ABuffer, TEncoding*& AEncoding,
                                   TEncoding* ADefaut);

  virtual std::vector<uint8_t> GetBytes(ChaineVue ATexte) const = 0;
  // Bytes that do not form a character become a substitute (U+FFFD for the
  // Unicode forms).
  virtual Chaine GetString(const uint8_t* AOctets, size_t ATaille) const = 0;
  Chaine GetString(const std::vector<uint8_t>& AOctets) const {
    return GetString(AOctets.data(), AOctets.size());
  }
  // The byte-order mark (empty for code pages).
  virtual std::vector<uint8_t> GetPreamble() const { return {}; }
  int32_t CodePage() const { return FCodePage; }

 protected:
  explicit TEncoding(int32_t ACodePage) : FCodePage(ACodePage) {}

 private:
  int32_t FCodePage;
};
