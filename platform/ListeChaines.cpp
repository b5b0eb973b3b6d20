#include "platform/ListeChaines.h"

#include "platform/Chaines.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(TStringList, TObject, nullptr)

void TStringList::VerifierIndice(int32_t AIndex, int32_t AMaximum) const {
  if (AIndex < 0 || AIndex > AMaximum) throw EListError(Format(LoadResString(rsIndiceListeHorsLimites), {AIndex}));
}

const Chaine& TStringList::Strings(int32_t AIndex) const {
  VerifierIndice(AIndex, Count() - 1);
  return FLignes[static_cast<size_t>(AIndex)];
}

void TStringList::Put(int32_t AIndex, const Chaine& AValeur) {
  VerifierIndice(AIndex, Count() - 1);
  FLignes[static_cast<size_t>(AIndex)] = AValeur;
}

int32_t TStringList::Add(const Chaine& AValeur) {
  FLignes.push_back(AValeur);
  return Count() - 1;
}

void TStringList::Insert(int32_t AIndex, const Chaine& AValeur) {
  VerifierIndice(AIndex, Count());
  FLignes.insert(FLignes.begin() + AIndex, AValeur);
}

void TStringList::Delete(int32_t AIndex) {
  VerifierIndice(AIndex, Count() - 1);
  FLignes.erase(FLignes.begin() + AIndex);
}

int32_t TStringList::IndexOf(ChaineVue AValeur) const {
  for (size_t i = 0; i < FLignes.size(); ++i) {
    if (AnsiCompareText(FLignes[i], AValeur) == 0) return static_cast<int32_t>(i);
  }
  return -1;
}

Chaine TStringList::Text() const {
  Chaine texte;
  for (const Chaine& ligne : FLignes) {
    texte += ligne;
    texte += u"\r\n";
  }
  return texte;
}

void TStringList::SetText(ChaineVue AValeur) {
  FLignes.clear();
  size_t debut = 0;
  while (debut < AValeur.size()) {
    size_t fin = debut;
    while (fin < AValeur.size() && AValeur[fin] != u'\r' && AValeur[fin] != u'\n') ++fin;
    FLignes.emplace_back(AValeur.substr(debut, fin - debut));
    if (fin < AValeur.size() && AValeur[fin] == u'\r') ++fin;
    if (fin < AValeur.size() && AValeur[fin] == u'\n') ++fin;
    debut = fin;
  }
}

void TStringList::SaveToStream(TStream& AFlux, const TEncoding* AEncodage) const {
  if (AEncodage == nullptr) AEncodage = TEncoding::Default();
  if (FWriteBOM) {
    const std::vector<uint8_t> marque = AEncodage->GetPreamble();
    if (!marque.empty()) AFlux.WriteBuffer(marque.data(), static_cast<int32_t>(marque.size()));
  }
  const std::vector<uint8_t> octets = AEncodage->GetBytes(Text());
  if (!octets.empty()) AFlux.WriteBuffer(octets.data(), static_cast<int32_t>(octets.size()));
}

void TStringList::SaveToFile(const Chaine& ANomFichier) { SaveToFile(ANomFichier, nullptr); }

void TStringList::SaveToFile(const Chaine& ANomFichier, const TEncoding* AEncodage) {
  TFileStream fichier(ANomFichier, TFileStream::fmCreate);
  SaveToStream(fichier, AEncodage);
}

void TStringList::LoadFromStream(TStream& AFlux, TEncoding* AEncodage) {
  const int64_t reste = AFlux.GetSize() - AFlux.GetPosition();
  std::vector<uint8_t> octets(static_cast<size_t>(reste > 0 ? reste : 0));
  if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  TEncoding* encodage = nullptr;
  const int32_t marque = TEncoding::GetBufferEncoding(octets, encodage, AEncodage);
  SetText(encodage->GetString(octets.data() + marque, octets.size() - static_cast<size_t>(marque)));
}

void TStringList::LoadFromFile(const Chaine& ANomFichier, TEncoding* AEncodage) {
  TFileStream fichier(ANomFichier, TFileStream::fmOpenRead);
  LoadFromStream(fichier, AEncodage);
}
