#pragma once
// The runtime's string list: an ordered list of texts, read and written as
// lines (CR LF) in a file or stream with an encoding. Saving writes the
// encoding's byte-order mark first when WriteBOM is set (the default);
// loading recognises a mark (UTF-8, UTF-16 LE or BE) and otherwise uses the
// encoding given (code page 1252 when none). One thread at a time.
#include <cstdint>
#include <vector>

#include "platform/Classe.h"
#include "platform/Texte.h"

class TStream;
class TEncoding;

class TStringList : public TObject {
  MK_CLASSE(TStringList);

 public:
  TStringList() = default;
  TStringList(const TStringList&) = delete;
  TStringList& operator=(const TStringList&) = delete;
  ~TStringList() override = default;

  int32_t Count() const { return static_cast<int32_t>(FLignes.size()); }
  // Bad indexes raise EListError "Indice de liste hors limites (%d)".
  const Chaine& Strings(int32_t AIndex) const;
  void Put(int32_t AIndex, const Chaine& AValeur);
  const Chaine& operator[](int32_t AIndex) const { return Strings(AIndex); }
  int32_t Add(const Chaine& AValeur);
  void Insert(int32_t AIndex, const Chaine& AValeur);
  void Delete(int32_t AIndex);
  void Clear() { FLignes.clear(); }
  // The first line equal to AValeur ignoring case (French rules); -1 when none.
  int32_t IndexOf(ChaineVue AValeur) const;

  // Every line followed by CR LF.
  Chaine Text() const;
  // Splits on CR LF, LF or CR; a final line break adds no empty line.
  void SetText(ChaineVue AValeur);

  bool WriteBOM() const { return FWriteBOM; }
  void SetWriteBOM(bool AValeur) { FWriteBOM = AValeur; }

  // AEncodage nil: code page 1252.
  void SaveToStream(TStream& AFlux, const TEncoding* AEncodage = nullptr) const;
  virtual void SaveToFile(const Chaine& ANomFichier);
  virtual void SaveToFile(const Chaine& ANomFichier, const TEncoding* AEncodage);
  // Reads from the stream's position to its end.
  void LoadFromStream(TStream& AFlux, TEncoding* AEncodage = nullptr);
  void LoadFromFile(const Chaine& ANomFichier, TEncoding* AEncodage = nullptr);

 private:
  void VerifierIndice(int32_t AIndex, int32_t AMaximum) const;

  std::vector<Chaine> FLignes;
  bool FWriteBOM = true;
};
