#include "datacore/XiClientServeur.h"

#include <cstring>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "datacore/Referencement.h"
#include "datacore/RessourcesDatacore.h"
#include "datacore/ResultatsBase.h"
#include "foundation/InfosChamps.h"

MK_DEFINIR_CLASSE(TXiClientServeur_, TXiCourant, nullptr)

namespace {

// The article last found for an ident of a table (see GetNumeroDIdent);
// the table is only compared, never reached through this.
struct TIdentRetrouve {
  const TXiClientServeur_* Table = nullptr;
  uint32_t Ident = 0;
  uint32_t Numero = 0;
};

constexpr uint32_t kBitsIdentsRetrouves = 12;

TIdentRetrouve& IdentRetrouve(const TXiClientServeur_* ATable, uint32_t AIdent) {
  static thread_local std::vector<TIdentRetrouve> retrouves(size_t{1} << kBitsIdentsRetrouves);
  const auto cle = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(ATable)) ^ (uint64_t{AIdent} * 0x9E3779B97F4A7C15u);
  return retrouves[static_cast<size_t>((cle * 0xFF51AFD7ED558CCDu) >> (64 - kBitsIdentsRetrouves))];
}

}  // namespace

TXiClientServeur_::TXiClientServeur_(TClasseArticle AClasseArticle, TypeModeIndexation AModeIdent)
    : TXiCourant(AClasseArticle), FModeIdent(AModeIdent) {
  const TInfoChamp* champ = GetInfosChamps()->GetInfoChamp(u"ident");
  if (champ != nullptr && champ->TypeInfo() != nullptr && champ->TypeInfo()->Kind == tkInteger &&
      champ->TypeInfo()->TypeOrdinal == otULong) {
    FChampIdent = champ;
    FOffsetIdent = champ->Offset();
  }
  if (FModeIdent != modeNonIndexe) FIndexIdent = CreerIndexIdent(FModeIdent == modeUnique);
  // Idents are dense: the index keeps an array from ident to number.
  if (FIndexIdent != nullptr && FIndexIdent->EstUnique()) FIndexIdent->ActiverAccesDirect();
}

TXiClientServeur_::~TXiClientServeur_() {
  for (TImplReferencement* entrant : FReferencementsEntrants) entrant->OublierTable(this);
  FReferencementsEntrants.clear();
  for (TReferencement* reference : FReferencements) {
    reference->Desenregistrer();
    delete reference;
  }
}

bool TXiClientServeur_::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (AIID == IXiClientServeur::IID) {
    *AObj = static_cast<IXiClientServeur*>(this);
    return true;
  }
  if (AIID == IXiClientServeurBase::IID) {
    *AObj = static_cast<IXiClientServeurBase*>(this);
    return true;
  }
  return TXiCourant::ChercherInterface(AIID, AObj);
}

IPtr<INetXiBase> TXiClientServeur_::GetNetXi() { return Supports<INetXiBase>(FGestionnaireModifications.get()); }

uint32_t TXiClientServeur_::GetIdentDeNumero(uint32_t ANumero) {
  return static_cast<const TXiClientServeur_&>(*this).GetIdentDeNumero(ANumero);
}

uint32_t TXiClientServeur_::GetIdentDeNumeroAvecException(uint32_t ANumero) {
  return static_cast<const TXiClientServeur_&>(*this).GetIdentDeNumeroAvecException(ANumero);
}

void TXiClientServeur_::GetGestionnaireModifications(IPtr<IPersistanceXi>& ADelegue) {
  ADelegue = FGestionnaireModifications;
}

void TXiClientServeur_::SetGestionnaireModifications(IPersistanceXi* ADelegue) {
  FGestionnaireModifications = ADelegue;
}

TEtatTransactionXi* TXiClientServeur_::CreerEtat() const { return new TEtatTransactionXiClientServeur(); }

void TXiClientServeur_::CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) {
  TXiCourant::CopierEtat(AEtat, ASens);
  auto& etat = static_cast<TEtatTransactionXiClientServeur&>(AEtat);
  if (ASens == cpeVersEtat)
    etat.FDernierIdent = FDernierIdent;
  else
    FDernierIdent = etat.FDernierIdent;
}

TIndexComparaison_* TXiClientServeur_::CreerIndexIdent(bool AUnique) {
  if (FChampIdent == nullptr) return nullptr;
  return TIndexComparaison_::CreateAvecComparateur(
      this, nullptr, DeclarationIndex(AUnique), nullptr,
      TComparateurChamps::CreerDepuisChamps({FChampIdent->NomChamp()}, GetInfosChamps()));
}

void TXiClientServeur_::DeclarerReferences() {}

void TXiClientServeur_::DeclarerValeursInterdites() {}

// ------------------------------------------------------------------ changes

uint32_t TXiClientServeur_::Creer(void* ARecord) {
  VerifierReferences(ARecord);
  if (FGestionnaireModifications) return FGestionnaireModifications->CreerArticle(ARecord);
  const bool avecIdent = FIndexIdent != nullptr;
  if (avecIdent) EcrireIdent(ARecord, NouvelIdent());
  const uint32_t numero = TXiCourant::Creer(ARecord);
  if (numero != 0) return numero;
  // A refused creation does not use up an ident.
  if (avecIdent) --FDernierIdent;
  throw EExceptionCreationImpossible(this);
}

bool TXiClientServeur_::Modifier(uint32_t ANumero, void* ARecord) {
  if (!ArticleExiste(ANumero)) throw EExceptionArticleInexistant(this, ANumero);
  const void* actuel = RecordDeNumero(ANumero);
  std::vector<TReferencement*> invalides;
  for (TReferencement* reference : FReferencements) {
    if (reference->MemeReference(ARecord, actuel)) continue;
    if (!reference->EstValide(ARecord)) invalides.push_back(reference);
  }
  if (!invalides.empty()) throw EExceptionReferencementInvalide(std::move(invalides));
  if (GetIdentDeNumero(ANumero) != IdentDe(ARecord)) throw EExceptionModificationIdent();
  if (FGestionnaireModifications) {
    FGestionnaireModifications->ModifierArticle(ANumero, ARecord);
    return true;
  }
  if (!TXiCourant::Modifier(ANumero, ARecord)) throw EExceptionModificationImpossible();
  return true;
}

bool TXiClientServeur_::Supprimer(uint32_t ANumero) {
  if (ANumero != 0 && EstReference(ANumero))
    throw EExceptionReferencementArticleSurSuppression(
        this, std::vector<TReferencement*>(FReferencementsEntrants.begin(), FReferencementsEntrants.end()), ANumero);
  if (FGestionnaireModifications) {
    FGestionnaireModifications->SupprimerArticle(ANumero);
    return true;
  }
  if (!TXiCourant::Supprimer(ANumero)) RefuserSuppression(this, ANumero);
  return true;
}

void RefuserSuppression(TXiClientServeur_* ATable, uint32_t ANumero) {
  // The row still there: a hook of the table refused its deletion, as a
  // stored table tells it, not as a missing row.
  if (ATable->ArticleExiste(ANumero))
    IPtr<IResultat>(new TResultatBaseSuppressionImpossible(nullptr))->Lever();
  throw EExceptionArticleInexistant(ATable, ANumero);
}

// ------------------------------------------------------------------- idents

uint32_t TXiClientServeur_::NouvelIdent() {
  if (FIndexIdent == nullptr) return 0;
  VerifierEcriture();
  return ++FDernierIdent;
}

uint32_t TXiClientServeur_::IdentDe(const void* ARecord) const {
  if (FIndexIdent == nullptr) return 0;
  uint32_t ident;
  std::memcpy(&ident, static_cast<const uint8_t*>(ARecord) + FOffsetIdent, sizeof ident);
  return ident;
}

void TXiClientServeur_::EcrireIdent(void* ARecord, uint32_t AIdent) const {
  if (FIndexIdent == nullptr) return;
  std::memcpy(static_cast<uint8_t*>(ARecord) + FOffsetIdent, &AIdent, sizeof AIdent);
}

uint32_t TXiClientServeur_::GetIdentDeNumero(uint32_t ANumero) const {
  if (FIndexIdent == nullptr || !ArticleExiste(ANumero)) return 0;
  return IdentDe(RecordDeNumero(ANumero));
}

uint32_t TXiClientServeur_::GetIdentDeNumeroAvecException(uint32_t ANumero) const {
  if (FIndexIdent == nullptr || ANumero == 0) return 0;
  if (!ArticleExiste(ANumero)) throw EExceptionArticleInexistant(this, ANumero);
  return IdentDe(RecordDeNumero(ANumero));
}

uint32_t TXiClientServeur_::GetNumeroDIdent(uint32_t AIdent) {
  if (FIndexIdent == nullptr) return 0;
  if (const uint32_t numero = FIndexIdent->NumeroParAccesDirect(AIdent)) return numero;
  // Idents beyond the index's direct array, or not in it: reads translate
  // the same idents over and over (a grade's pupil and assessment), and the
  // article last found for an ident is checked first.
  // Under a plainly unique ident index an existing article that holds the
  // ident is the answer; a stale entry (article gone, or its number now
  // another ident's) fails the check and the index is searched.
  TIdentRetrouve* retrouve = nullptr;
  if (FIndexIdent->EstUnique()) {
    retrouve = &IdentRetrouve(this, AIdent);
    if (retrouve->Table == this && retrouve->Ident == AIdent && ArticleExiste(retrouve->Numero) &&
        IdentDe(RecordDeNumero(retrouve->Numero)) == AIdent)
      return retrouve->Numero;
  }
  void* cle = AllouerBufferTmp(true);
  EcrireIdent(cle, AIdent);
  const uint32_t numero = FIndexIdent->NumeroPremierEgal(cle, 0);
  LibererBufferTmp(cle, true);
  if (retrouve != nullptr && numero != 0) *retrouve = {this, AIdent, numero};
  return numero;
}

uint32_t TXiClientServeur_::GetNumeroDIdentAvecException(uint32_t AIdent) {
  if (FIndexIdent == nullptr || AIdent == 0) return 0;
  const uint32_t numero = GetNumeroDIdent(AIdent);
  if (numero == 0) throw EExceptionArticleInexistant(this, 0);
  return numero;
}

void TXiClientServeur_::GetNumerosParIdent(TDynArray<uint32_t>& ANumeros) {
  if (FIndexIdent == nullptr)
    ANumeros = TDynArray<uint32_t>();
  else
    FIndexIdent->GetNumeros(ANumeros);
}

// --------------------------------------------------------------- references

TTableauInfosChamps TXiClientServeur_::ChampsDeNom(const Chaine& ANom) const {
  TTableauInfosChamps champs = GetInfosChamps()->GetChamps(ANom);
  bool valides = !champs.empty();
  for (const TInfoChamp* champ : champs) valides = valides && champ != nullptr;
  if (!valides) throw Exception(LoadResString(rsReferenceChampInvalide) + ANom);
  return champs;
}

namespace {

// A reference field holds a 32-bit number; a genre field one byte.
void VerifierTailleChamp(const TInfoChamp* AChamp, int32_t ATaille) {
  if (AChamp->Size() != ATaille) throw Exception(LoadResString(rsReferenceChampInvalide) + AChamp->NomChamp());
}

}  // namespace

void TXiClientServeur_::DeclarerReference(const Chaine& AChamp, TXiClientServeur_* ADestination, bool ANullAutorise) {
  for (const TInfoChamp* champ : ChampsDeNom(AChamp)) {
    VerifierTailleChamp(champ, 4);
    auto* reference = new TReferencementSimple(champ, this, ADestination, ANullAutorise, false);
    FReferencements.push_back(reference);
    reference->Enregistrer();
  }
}

void TXiClientServeur_::DeclarerReferenceParIdent(const Chaine& AChamp, TXiClientServeur_* ADestination,
                                                  bool ANullAutorise) {
  for (const TInfoChamp* champ : ChampsDeNom(AChamp)) {
    VerifierTailleChamp(champ, 4);
    auto* reference = new TReferencementSimple(champ, this, ADestination, ANullAutorise, true);
    FReferencements.push_back(reference);
    reference->Enregistrer();
  }
}

void TXiClientServeur_::DeclarerReferenceParGenre(const TTypeInfo* AGenre, bool AParIdent, bool ANullAutorise,
                                                  const Chaine& AChampGenre, const Chaine& AChampReference) {
  const TTableauInfosChamps genres = ChampsDeNom(AChampGenre);
  const TTableauInfosChamps champs = ChampsDeNom(AChampReference);
  // One genre field for every reference field, or one per element.
  if (genres.size() != 1 && genres.size() != champs.size())
    throw Exception(LoadResString(rsReferenceChampInvalide) + AChampGenre);
  for (size_t i = 0; i < champs.size(); ++i) {
    const TInfoChamp* genre = genres.size() == 1 ? genres[0] : genres[i];
    // A genre is a one-byte enumeration, or its ordinal held in 2 or 4 bytes.
    if (genre->Size() != 1 && genre->Size() != 2) VerifierTailleChamp(genre, 4);
    VerifierTailleChamp(champs[i], 4);
    auto* reference = new TReferencementParGenre(champs[i], this, AGenre, genre, ANullAutorise, AParIdent);
    FReferencements.push_back(reference);
    reference->Enregistrer();
  }
}

TReferencement* TXiClientServeur_::ReferenceSurChamp(const TInfoChamp* AChamp) const {
  for (TReferencement* reference : FReferencements)
    if (reference->Champ() == AChamp) return reference;
  return nullptr;
}

void TXiClientServeur_::AjouterValeurInterdite(const Chaine& AChamp, uint32_t AValeur) {
  for (const TInfoChamp* champ : ChampsDeNom(AChamp)) {
    auto* reference = dynamic_cast<TReferencementSimple*>(ReferenceSurChamp(champ));
    if (reference == nullptr) throw Exception(LoadResString(rsReferencementNonDeclare) + AChamp);
    reference->AjouterValeurInterdite(AValeur);
  }
}

void TXiClientServeur_::AjouterValeurInterditeParGenre(const Chaine& AChamp, int64_t AGenre, uint32_t AValeur) {
  for (const TInfoChamp* champ : ChampsDeNom(AChamp)) {
    auto* reference = dynamic_cast<TReferencementParGenre*>(ReferenceSurChamp(champ));
    if (reference == nullptr) throw Exception(LoadResString(rsReferencementNonDeclare) + AChamp);
    reference->AjouterValeurInterdite(AGenre, AValeur);
  }
}

void TXiClientServeur_::ReferencesInvalides(const void* ARecord, std::vector<TReferencement*>& AListe) {
  AListe.clear();
  for (TReferencement* reference : FReferencements)
    if (!reference->EstValide(ARecord)) AListe.push_back(reference);
}

void TXiClientServeur_::VerifierReferences(const void* ARecord) {
  if (FReferencements.empty()) return;
  std::vector<TReferencement*> invalides;
  ReferencesInvalides(ARecord, invalides);
  if (!invalides.empty()) throw EExceptionReferencementInvalide(std::move(invalides));
}

void TXiClientServeur_::SetToleranceReferencesNulles(bool ATolerance) {
  if (ATolerance == FToleranceReferencesNulles) return;
  FToleranceReferencesNulles = ATolerance;
  if (ATolerance) return;
  std::vector<TReferencement*> invalides;
  for (uint32_t numero : *this) {
    ReferencesInvalides(RecordDeNumero(numero), invalides);
    if (!invalides.empty()) {
      FToleranceReferencesNulles = true;
      throw EExceptionReferencementInvalide(std::move(invalides));
    }
  }
}

namespace {

// A reference by genre is listed once per genre value associated with the
// table, and already covers every such value: it counts once.
bool DejaVue(const std::vector<TImplReferencement*>& AEntrants, size_t AIndice) {
  for (size_t i = 0; i < AIndice; ++i)
    if (AEntrants[i] == AEntrants[AIndice]) return true;
  return false;
}

}  // namespace

bool TXiClientServeur_::EstReference(uint32_t ANumero) {
  TypeListeCardinal referencants;
  for (TImplReferencement* reference : FReferencementsEntrants) {
    reference->ListeNumerosReferencant(this, ANumero, referencants, true);
    if (referencants.Count() > 0) return true;
  }
  return false;
}

uint32_t TXiClientServeur_::NbReferencements(uint32_t ANumero) {
  uint32_t nb = 0;
  TypeListeCardinal referencants;
  for (size_t i = 0; i < FReferencementsEntrants.size(); ++i) {
    if (DejaVue(FReferencementsEntrants, i)) continue;
    FReferencementsEntrants[i]->ListeNumerosReferencant(this, ANumero, referencants, true);
    nb += static_cast<uint32_t>(referencants.Count());
  }
  return nb;
}

bool TXiClientServeur_::EstReferencePar(uint32_t ANumero, TXiClientServeur_* ATable) {
  TypeListeCardinal referencants;
  for (TImplReferencement* reference : FReferencementsEntrants) {
    if (reference->Owner() != ATable) continue;
    reference->ListeNumerosReferencant(this, ANumero, referencants, true);
    if (referencants.Count() > 0) return true;
  }
  return false;
}

void TXiClientServeur_::NumerosReferencantDepuis(uint32_t ANumero, TXiClientServeur_* ATable,
                                                 TypeListeCardinal& AListe) {
  AListe.Vider();
  TypeListeCardinal referencants;
  for (size_t i = 0; i < FReferencementsEntrants.size(); ++i) {
    TImplReferencement* reference = FReferencementsEntrants[i];
    if (reference->Owner() != ATable || DejaVue(FReferencementsEntrants, i)) continue;
    reference->ListeNumerosReferencant(this, ANumero, referencants, true);
    AListe.AjouterListe(referencants);
  }
}

bool TXiClientServeur_::TableReferenceeParChamp(const TInfoChamp* AChamp, const void* ARecord,
                                                TXiClientServeur_*& ATable) {
  ATable = nullptr;
  TReferencement* reference = ReferenceSurChamp(AChamp);
  if (reference == nullptr) return false;
  ATable = reference->TableDestination(ARecord);
  return ATable != nullptr;
}

void TXiClientServeur_::TraduireReferences(void* ARecord, bool AVerifier, TFonctionTraductionReference AFonction,
                                           void* AData) {
  if (AVerifier) VerifierReferences(ARecord);
  for (TReferencement* reference : FReferencements) reference->Traduire(ARecord, AFonction, AData);
}

void TXiClientServeur_::ChampsAutoReferences(TTableauInfosChamps& AChamps) const {
  AChamps.clear();
  for (TReferencement* reference : FReferencements)
    if (reference->EstAutoReference()) AChamps.push_back(const_cast<TInfoChamp*>(reference->Champ()));
}

TIndexComparaison_* TXiClientServeur_::IndexSansAutoReference() const {
  TTableauInfosChamps autoReferences;
  ChampsAutoReferences(autoReferences);
  for (THookXi* hook : Hooks()) {
    auto* index = dynamic_cast<TIndexComparaison_*>(hook);
    if (index == nullptr || index == FIndexIdent || !index->EstUnique() || index->ChampsCompares().empty()) continue;
    if (!ContientUnDesChamps(index->ChampsCompares(), autoReferences)) return index;
  }
  return nullptr;
}

TXiClientServeur_* TXiClientServeur_::CreerTableSimilaire() const {
  return new TXiClientServeur_(ClasseArticle(), FModeIdent);
}
