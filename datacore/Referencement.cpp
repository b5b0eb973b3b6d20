#include "datacore/Referencement.h"

#include <algorithm>
#include <cstring>

#include "datacore/RessourcesDatacore.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"

MK_DEFINIR_CLASSE(TReferencement, TObject, nullptr)
MK_DEFINIR_CLASSE(TImplReferencement, TReferencement, nullptr)
MK_DEFINIR_CLASSE(TReferencementSimple, TImplReferencement, nullptr)
MK_DEFINIR_CLASSE(TReferencementParGenre, TImplReferencement, nullptr)
MK_DEFINIR_CLASSE(TAssocParGenreValeurEtTable, TObject, nullptr)

namespace {

void RetirerEntrant(std::vector<TImplReferencement*>& AEntrants, const TImplReferencement* AReference) {
  AEntrants.erase(std::remove(AEntrants.begin(), AEntrants.end(), AReference), AEntrants.end());
}

}  // namespace

// -------------------------------------------------------- TListeValInterdites

TListeValInterdites::~TListeValInterdites() {
  // Iteratively, so that a long list does not recurse deeply.
  TListeValInterdites* suivant = FNext;
  while (suivant != nullptr) {
    TListeValInterdites* courant = suivant;
    suivant = courant->FNext;
    courant->FNext = nullptr;
    delete courant;
  }
}

bool TListeValInterdites::Contient(const TListeValInterdites* AListe, uint32_t AValeur) {
  for (; AListe != nullptr; AListe = AListe->FNext)
    if (AListe->FValeur == AValeur) return true;
  return false;
}

// ------------------------------------------------------------ TReferencement

Chaine TReferencement::ToString() const {
  Chaine texte = FOwner != nullptr ? FOwner->ClassName() : Chaine(u"NIL");
  texte += u" : ";
  texte += TexteOptions();
  texte += FChamp->NomChamp();
  texte += u" -> ";
  Chaine destination;
  NomDestination(destination);
  texte += destination;
  return texte;
}

void TReferencement::ToStringAvecNumeros(TOpenArray<uint32_t> ANumeros, Chaine& ATexte) const {
  ATexte = ToString() + u"[";
  for (int32_t i = 0; i < ANumeros.Length(); ++i) {
    if (i > 0) ATexte += u", ";
    ATexte += IntToStr(static_cast<int64_t>(ANumeros[i]));
  }
  ATexte += u"]";
}

// -------------------------------------------------------- TImplReferencement

TImplReferencement::TImplReferencement(const TInfoChamp* AChamp, TXiClientServeur_* AOwner, bool ANullAutorise,
                                       bool AParIdent)
    : TReferencement(AChamp, AOwner), FNullAutorise(ANullAutorise), FParIdent(AParIdent) {}

Chaine TImplReferencement::TexteOptions() const {
  if (!FParIdent && !FNullAutorise) return Chaine();
  Chaine options;
  if (FParIdent) options = u"par_ident";
  if (FNullAutorise) {
    if (!options.empty()) options += u", ";
    options += u"null_ok";
  }
  return u"(" + options + u") ";
}

bool TImplReferencement::EstValide(const void* ARecord) {
  TXiClientServeur_* destination = TableDestination(ARecord);
  if (destination == nullptr) return true;
  const uint32_t valeur = Valeur(ARecord);
  if (valeur == 0) return FNullAutorise || FOwner->ToleranceReferencesNulles();
  uint32_t numero = valeur;
  if (FParIdent) {
    numero = destination->GetNumeroDIdent(valeur);
    if (numero == 0) return false;
  } else if (!destination->ArticleExiste(valeur)) {
    return false;
  }
  return !TListeValInterdites::Contient(ValeursInterdites(ARecord), numero);
}

uint32_t TImplReferencement::NumeroReference(const void* ARecord) {
  TXiClientServeur_* destination = TableDestination(ARecord);
  if (destination == nullptr) return 0;
  const uint32_t valeur = Valeur(ARecord);
  return FParIdent && valeur != 0 ? destination->GetNumeroDIdent(valeur) : valeur;
}

void TImplReferencement::Traduire(void* ARecord, TFonctionTraductionReference AFonction, void* AData) {
  TXiClientServeur_* destination = TableDestination(ARecord);
  if (destination == nullptr) return;
  EcrireValeur(ARecord, AFonction(NumeroReference(ARecord), destination, FParIdent, AData));
}

uint32_t TImplReferencement::ValeurCherchee(TXiClientServeur_* ADestination, uint32_t ANumero) const {
  return FParIdent ? ADestination->GetIdentDeNumero(ANumero) : ANumero;
}

void TImplReferencement::ChoisirIndexRecherche(const TTableauInfosChamps& AChamps) {
  FNbChamps = static_cast<int32_t>(AChamps.size());
  TIndexComparaison_* nonUnique = nullptr;
  for (THookXi* hook : FOwner->Hooks()) {
    auto* index = dynamic_cast<TIndexComparaison_*>(hook);
    if (index == nullptr || !index->EstDeclarationSimple()) continue;
    const TTableauInfosChamps& champs = index->ChampsCompares();
    if (static_cast<int32_t>(champs.size()) < FNbChamps) continue;
    bool convient = true;
    for (int32_t i = 0; i < FNbChamps && convient; ++i) {
      convient = std::find(AChamps.begin(), AChamps.end(), champs[static_cast<size_t>(i)]) != AChamps.end() &&
                 std::find(champs.begin(), champs.begin() + i, champs[static_cast<size_t>(i)]) == champs.begin() + i;
    }
    if (!convient) continue;
    if (index->EstUnique()) {
      FIndexRecherche_ = index;
      return;
    }
    if (nonUnique == nullptr) nonUnique = index;
  }
  FIndexRecherche_ = nonUnique != nullptr ? nonUnique : TIndexComparaisonInterne_::CreateSurChamps(FOwner, AChamps);
}

// ------------------------------------------------------ TReferencementSimple

TReferencementSimple::TReferencementSimple(const TInfoChamp* AChamp, TXiClientServeur_* AOwner,
                                           TXiClientServeur_* ADestination, bool ANullAutorise, bool AParIdent)
    : TImplReferencement(AChamp, AOwner, ANullAutorise, AParIdent), FTableDest(ADestination) {
  ChoisirIndexRecherche(TTableauInfosChamps{const_cast<TInfoChamp*>(AChamp)});
}

TReferencementSimple::~TReferencementSimple() { delete FValsInterdites; }

TXiClientServeur_* TReferencementSimple::TableDestination(const void*) const { return FTableDest; }

bool TReferencementSimple::EstAutoReference() const { return FTableDest == FOwner; }

void TReferencementSimple::Enregistrer() {
  if (FTableDest != nullptr) FTableDest->FReferencementsEntrants.push_back(this);
}

bool TReferencementSimple::MemeReference(const void* ARecord1, const void* ARecord2) const {
  return Valeur(ARecord1) == Valeur(ARecord2);
}

void TReferencementSimple::TablesDestination(std::vector<TXiClientServeur_*>& ATables) const {
  ATables.clear();
  if (FTableDest != nullptr) ATables.push_back(FTableDest);
}

void TReferencementSimple::ListeNumerosReferencant(TXiClientServeur_* ADestination, uint32_t ANumero,
                                                   TypeListeCardinal& AListe, bool AIgnorerAutoReference) {
  AListe.Vider();
  if (ADestination == nullptr || ADestination != FTableDest) return;
  const uint32_t exclu = AIgnorerAutoReference && ADestination == FOwner ? ANumero : 0;
  // Nothing refers to "nothing": an article without ident has no referrer.
  const uint32_t valeur = ValeurCherchee(ADestination, ANumero);
  if (valeur == 0) return;
  void* cle = FOwner->AllouerBufferTmp(true);
  EcrireValeur(cle, valeur);
  FIndexRecherche_->AjouterNumerosEgaux(cle, FNbChamps, AListe, exclu);
  FOwner->LibererBufferTmp(cle, true);
}

const TListeValInterdites* TReferencementSimple::ValeursInterdites(const void*) const { return FValsInterdites; }

void TReferencementSimple::NomDestination(Chaine& ATexte) const {
  ATexte = FTableDest != nullptr ? FTableDest->ClassName() : Chaine(u"NIL");
}

void TReferencementSimple::OublierTable(TXiClientServeur_* ATable) {
  if (FTableDest == ATable) FTableDest = nullptr;
}

void TReferencementSimple::Desenregistrer() {
  if (FTableDest != nullptr) RetirerEntrant(FTableDest->FReferencementsEntrants, this);
}

void TReferencementSimple::AjouterValeurInterdite(uint32_t AValeur) {
  FValsInterdites = new TListeValInterdites(AValeur, FValsInterdites);
}

// ---------------------------------------------------- TReferencementParGenre

TReferencementParGenre::TReferencementParGenre(const TInfoChamp* AChamp, TXiClientServeur_* AOwner,
                                               const TTypeInfo* AGenre, const TInfoChamp* AChampGenre,
                                               bool ANullAutorise, bool AParIdent)
    : TImplReferencement(AChamp, AOwner, ANullAutorise, AParIdent),
      FMaxValGenre(0),
      FChampGenre(AChampGenre),
      FTypeInfoChampGenre(AGenre) {
  if (TAssocParGenreValeurEtTable* assoc = AOwner->AssocParGenreValeurEtTable())
    assoc->TablesDeGenre(AGenre, FTables);
  FMaxValGenre = static_cast<int32_t>(FTables.size());
  FValsInterdites.assign(FTables.size(), nullptr);
  FNbChamps = 2;
  ChoisirIndexRecherche(
      TTableauInfosChamps{const_cast<TInfoChamp*>(AChampGenre), const_cast<TInfoChamp*>(AChamp)});
}

TReferencementParGenre::~TReferencementParGenre() {
  for (TListeValInterdites* liste : FValsInterdites) delete liste;
}

int64_t TReferencementParGenre::LireGenre(const void* ARecord) const {
  const uint8_t* champ = static_cast<const uint8_t*>(ARecord) + FChampGenre->Offset();
  switch (FChampGenre->Size()) {
    case 2: {
      uint16_t genre;
      std::memcpy(&genre, champ, sizeof genre);
      return genre;
    }
    case 4: {
      // Tables common to the products keep their product's enumeration as
      // a signed 32-bit integer.
      int32_t genre;
      std::memcpy(&genre, champ, sizeof genre);
      return genre;
    }
    default:
      return *champ;
  }
}

void TReferencementParGenre::EcrireGenre(void* ARecord, int64_t AGenre) const {
  uint8_t* champ = static_cast<uint8_t*>(ARecord) + FChampGenre->Offset();
  switch (FChampGenre->Size()) {
    case 2: {
      const auto genre = static_cast<uint16_t>(AGenre);
      std::memcpy(champ, &genre, sizeof genre);
      break;
    }
    case 4: {
      const auto genre = static_cast<int32_t>(AGenre);
      std::memcpy(champ, &genre, sizeof genre);
      break;
    }
    default:
      *champ = static_cast<uint8_t>(AGenre);
  }
}

int32_t TReferencementParGenre::IndiceGenre(const void* ARecord) const {
  const int64_t indice = LireGenre(ARecord) - FTypeInfoChampGenre->Min;
  return indice >= 0 && indice < FMaxValGenre ? static_cast<int32_t>(indice) : -1;
}

TXiClientServeur_* TReferencementParGenre::TableDestination(const void* ARecord) const {
  const int32_t indice = IndiceGenre(ARecord);
  return indice >= 0 ? FTables[static_cast<size_t>(indice)] : nullptr;
}

bool TReferencementParGenre::EstAutoReference() const {
  return std::find(FTables.begin(), FTables.end(), FOwner) != FTables.end();
}

void TReferencementParGenre::Enregistrer() {
  // A table associated with several genre values receives it once per value.
  for (TXiClientServeur_* table : FTables)
    if (table != nullptr) table->FReferencementsEntrants.push_back(this);
}

bool TReferencementParGenre::MemeReference(const void* ARecord1, const void* ARecord2) const {
  return Valeur(ARecord1) == Valeur(ARecord2) && LireGenre(ARecord1) == LireGenre(ARecord2);
}

void TReferencementParGenre::TablesDestination(std::vector<TXiClientServeur_*>& ATables) const {
  ATables.clear();
  for (TXiClientServeur_* table : FTables)
    if (table != nullptr && std::find(ATables.begin(), ATables.end(), table) == ATables.end()) ATables.push_back(table);
}

void TReferencementParGenre::ListeNumerosReferencant(TXiClientServeur_* ADestination, uint32_t ANumero,
                                                     TypeListeCardinal& AListe, bool AIgnorerAutoReference) {
  AListe.Vider();
  if (ADestination == nullptr) return;
  const uint32_t exclu = AIgnorerAutoReference && ADestination == FOwner ? ANumero : 0;
  const uint32_t valeur = ValeurCherchee(ADestination, ANumero);
  if (valeur == 0) return;
  void* cle = FOwner->AllouerBufferTmp(true);
  EcrireValeur(cle, valeur);
  for (int32_t i = 0; i < FMaxValGenre; ++i) {
    if (FTables[static_cast<size_t>(i)] != ADestination) continue;
    EcrireGenre(cle, i + FTypeInfoChampGenre->Min);
    FIndexRecherche_->AjouterNumerosEgaux(cle, FNbChamps, AListe, exclu);
  }
  FOwner->LibererBufferTmp(cle, true);
}

const TListeValInterdites* TReferencementParGenre::ValeursInterdites(const void* ARecord) const {
  const int32_t indice = IndiceGenre(ARecord);
  return indice >= 0 ? FValsInterdites[static_cast<size_t>(indice)] : nullptr;
}

void TReferencementParGenre::NomDestination(Chaine& ATexte) const {
  ATexte = LoadResString(rsTableDuGenre) + FChampGenre->NomChamp();
}

void TReferencementParGenre::OublierTable(TXiClientServeur_* ATable) {
  for (TXiClientServeur_*& table : FTables)
    if (table == ATable) table = nullptr;
}

void TReferencementParGenre::Desenregistrer() {
  for (TXiClientServeur_* table : FTables)
    if (table != nullptr) RetirerEntrant(table->FReferencementsEntrants, this);
}

void TReferencementParGenre::AjouterValeurInterdite(int64_t AGenre, uint32_t AValeur) {
  const int64_t indice = AGenre - FTypeInfoChampGenre->Min;
  if (indice < 0 || indice >= FMaxValGenre) LeverErreurVerificationEtendue();
  TListeValInterdites*& liste = FValsInterdites[static_cast<size_t>(indice)];
  liste = new TListeValInterdites(AValeur, liste);
}

// ------------------------------------------------ TAssocParGenreValeurEtTable

void TAssocParGenreValeurEtTable::Declarer(const TTypeInfo* AGenre, int64_t AValeur, TXiClientServeur_* ATable) {
  if (AValeur < AGenre->Min || AValeur > AGenre->Max) LeverErreurVerificationEtendue();
  std::vector<TXiClientServeur_*>& tables = FAssoc[AGenre];
  if (tables.empty()) tables.assign(static_cast<size_t>(AGenre->Max - AGenre->Min + 1), nullptr);
  tables[static_cast<size_t>(AValeur - AGenre->Min)] = ATable;
}

TXiClientServeur_* TAssocParGenreValeurEtTable::TableDuGenre(const TTypeInfo* AGenre, int64_t AValeur) const {
  auto it = FAssoc.find(AGenre);
  if (it == FAssoc.end() || AValeur < AGenre->Min || AValeur > AGenre->Max) return nullptr;
  return it->second[static_cast<size_t>(AValeur - AGenre->Min)];
}

void TAssocParGenreValeurEtTable::TablesDeGenre(const TTypeInfo* AGenre, std::vector<TXiClientServeur_*>& ATables) const {
  auto it = FAssoc.find(AGenre);
  if (it == FAssoc.end())
    ATables.clear();
  else
    ATables = it->second;
}
