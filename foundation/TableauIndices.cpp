#include "foundation/TableauIndices.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "foundation/OutilsSerialisation.h"

MK_DEFINIR_CLASSE(TTableauIndices, TObjetSerialisable, []() -> TObject* { return new TTableauIndices(16); })
MK_DEFINIR_CLASSE(TInstanciateurTableauIndices, TCustomInstanciateur, nullptr)

TTableauIndices::TTableauIndices(int32_t APas) : TObjetSerialisable(false), FPas(APas) {}

TTableauIndices::~TTableauIndices() = default;

uint32_t TTableauIndices::Valeur(int32_t AIndex) const {
  return AIndex >= 0 && AIndex < FNombre ? FValeurs[static_cast<size_t>(AIndex)] : 0;
}

void TTableauIndices::SetCapacite(int32_t ACapacite) {
  auto valeurs = std::make_unique<uint32_t[]>(static_cast<size_t>(ACapacite));
  std::copy_n(FValeurs.get(), std::min(FNombre, ACapacite), valeurs.get());
  FValeurs = std::move(valeurs);
  FCapacite = ACapacite;
}

void TTableauIndices::Agrandir(int32_t ANombre) {
  if (ANombre <= FCapacite) return;
  // A step of 0 or less still makes room: one value at a time.
  const int64_t pas = FPas > 0 ? FPas : 1;
  int64_t capacite = FCapacite;
  while (capacite < ANombre) capacite += pas;
  SetCapacite(static_cast<int32_t>(std::min<int64_t>(capacite, std::numeric_limits<int32_t>::max())));
}

void TTableauIndices::Ajouter(uint32_t AValeur) {
  Agrandir(FNombre + 1);
  FValeurs[static_cast<size_t>(FNombre++)] = AValeur;
}

bool TTableauIndices::Chercher(uint32_t AValeur, int32_t& APosition) const {
  int32_t bas = 0, haut = FNombre + 1;
  while (bas + 1 < haut) {
    const int32_t milieu = (bas + haut) >> 1;
    const uint32_t valeur = FValeurs[static_cast<size_t>(milieu - 1)];
    if (valeur >= AValeur) haut = milieu;
    if (valeur <= AValeur) bas = milieu;
  }
  APosition = haut;
  return haut <= FNombre && FValeurs[static_cast<size_t>(haut - 1)] == AValeur;
}

bool TTableauIndices::AjouterTrie(uint32_t AValeur) {
  int32_t position = 0;
  if (Chercher(AValeur, position)) return false;
  Agrandir(FNombre + 1);
  uint32_t* valeurs = FValeurs.get();
  std::copy_backward(valeurs + position - 1, valeurs + FNombre, valeurs + FNombre + 1);
  valeurs[position - 1] = AValeur;
  ++FNombre;
  return true;
}

void TTableauIndices::AjouterTableauTrie(TOpenArray<uint32_t> AValeurs) {
  for (uint32_t valeur : AValeurs) AjouterTrie(valeur);
}

bool TTableauIndices::Contient(uint32_t AValeur, int32_t& APosition) const {
  for (int32_t i = 0; i < FNombre; ++i) {
    if (FValeurs[static_cast<size_t>(i)] == AValeur) {
      APosition = i + 1;
      return true;
    }
  }
  return false;
}

void TTableauIndices::Dedoublonner() {
  std::unordered_set<uint32_t> vus;
  int32_t gardes = 0;
  for (int32_t i = 0; i < FNombre; ++i) {
    const uint32_t valeur = FValeurs[static_cast<size_t>(i)];
    if (vus.insert(valeur).second) FValeurs[static_cast<size_t>(gardes++)] = valeur;
  }
  FNombre = gardes;
}

void TTableauIndices::Copier(const TTableauIndices& AAutre) {
  if (&AAutre == this) return;
  FValeurs.reset();
  FNombre = 0;
  FCapacite = 0;
  SetCapacite(AAutre.FCapacite);
  std::copy_n(AAutre.FValeurs.get(), AAutre.FCapacite, FValeurs.get());
  FNombre = AAutre.FNombre;
}

void TTableauIndices::AjouterIndices(const TTableauIndices& AAutre) {
  if (FCapacite == 0) {
    Copier(AAutre);
    return;
  }
  const int32_t nombreAutre = AAutre.FNombre;
  Agrandir(FNombre + nombreAutre);
  std::copy_n(AAutre.FValeurs.get(), nombreAutre, FValeurs.get() + FNombre);
  FNombre += nombreAutre;
}

void TTableauIndices::Serialiser(IFormatter* AFormatter, const TFSComplet*) {
  AFormatter->WriteInteger(FNombre);
  for (int32_t i = 0; i < FNombre; ++i) AFormatter->WriteCardinal(FValeurs[static_cast<size_t>(i)]);
}

void TTableauIndices::Deserialiser(IFormatter* AFormatter, const TFSComplet*) {
  FValeurs.reset();
  FNombre = 0;
  FCapacite = 0;
  if (FPas == 0) FPas = 16;
  int32_t nombre = 0;
  ExigerLecture(AFormatter->ReadInteger(nombre));
  VerifierNombreElementsLu(AFormatter, nombre, 4);
  Agrandir(nombre);
  for (int32_t i = 0; i < nombre; ++i) {
    ExigerLecture(AFormatter->ReadCardinal(FValeurs[static_cast<size_t>(i)]));
    FNombre = i + 1;
  }
}

IPtr<IMetaInfoClasse> TTableauIndices::GetMetaInfoClasse() {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> metaInfo;
  TSingletonMetaInfo::GetMetaInfoClasse(StaticClass(), metaInfo);
  if (metaInfo && !Supports<IInstanciateur>(metaInfo)) {
    const IPtr<TInstanciateurTableauIndices> instanciateur(new TInstanciateurTableauIndices());
    metaInfo->AjouterExtension(IInstanciateur::IID, instanciateur.get());
  }
  return metaInfo;
}

TInstanciateurTableauIndices::TInstanciateurTableauIndices() : TCustomInstanciateur(TTableauIndices::StaticClass()) {}

TObject* TInstanciateurTableauIndices::Instancier() { return new TTableauIndices(16); }
