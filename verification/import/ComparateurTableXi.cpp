#include "verification/import/ComparateurTableXi.h"

#include <cstring>
#include <utility>

#include "datacore/ExceptionsXi.h"
#include "datacore/Referencement.h"
#include "datacore/XiClientServeur.h"
#include "foundation/Erreur.h"
#include "platform/Chaines.h"
#include "platform/Format.h"
#include "tables/settings/ParametresTrv_ArticlesSupprimes.h"
#include "verification/import/IndexComparaisonChamps.h"
#include "verification/import/RessourcesImport.h"
#include "verification/import/TranslateurReference.h"

MK_DEFINIR_CLASSE(ExceptionTranslationNumero, Exception, nullptr)

namespace {

// How the messages lay out an article's fields: one per indented line, or
// all on one line.
const Chaine cSeparateurLignes = u"\r\n    ";
const Chaine cSeparateurLigne = u", ";

// A live record of a table's type for the time of one step.
class TRecordTemporaire {
 public:
  explicit TRecordTemporaire(TXi* AXi) : FXi(AXi), FRecord(AXi->AllouerBufferTmp(true)) {}
  ~TRecordTemporaire() { FXi->LibererBufferTmp(FRecord, true); }
  TRecordTemporaire(const TRecordTemporaire&) = delete;
  TRecordTemporaire& operator=(const TRecordTemporaire&) = delete;
  void* Record() const { return FRecord; }

 private:
  TXi* FXi;
  void* FRecord;
};

IPtr<IErreur> Erreur(const Chaine& AMessage) { return IPtr<IErreur>(new TErreur(AMessage)); }

// AErreur becomes ACible when it has none yet, else one more of its results.
void Cumuler(const IPtr<IErreur>& AErreur, IPtr<IErreur>& ACible) {
  if (!AErreur) return;
  if (!ACible)
    ACible = AErreur;
  else
    ACible->AjouterResultat(IPtr<IResultat>(AErreur));
}

// AErreur goes into ACible; a nil ACible first becomes an error carrying
// ATitre.
void AjouterSousErreur(const IPtr<IErreur>& AErreur, IPtr<IErreur>& ACible, const Chaine& ATitre) {
  if (!AErreur) return;
  if (!ACible) ACible = Erreur(ATitre);
  ACible->AjouterResultat(IPtr<IResultat>(AErreur));
}

Chaine NomClasse(TClass AClasse) { return AClasse != nullptr ? Chaine(AClasse->Nom) : Chaine(u"NIL"); }

// The tables' reference translation hands each reference to the comparator
// whose article is being translated.
uint32_t TraduireParComparateur(uint32_t AValeur, TXiClientServeur_* ADestination, bool AParIdent, void* AData) {
  return static_cast<TComparateurTableXi*>(AData)->TraduireReference(ADestination->GetClasseTable(), AValeur,
                                                                     AParIdent);
}

uint32_t ValeurCardinal(const void* ARecord, const TInfoChamp* AChamp) {
  uint32_t valeur;
  std::memcpy(&valeur, static_cast<const uint8_t*>(ARecord) + AChamp->Offset(), sizeof valeur);
  return valeur;
}

uint32_t ValeurReferenceConservee(const void* ARecord, int32_t AOffset) {
  uint32_t valeur;
  std::memcpy(&valeur, static_cast<const uint8_t*>(ARecord) + AOffset, sizeof valeur);
  return valeur;
}

void EcrireReferenceConservee(void* ARecord, int32_t AOffset, uint32_t AValeur) {
  std::memcpy(static_cast<uint8_t*>(ARecord) + AOffset, &AValeur, sizeof AValeur);
}

}  // namespace

// ------------------------------------------------ TAssociationClasseComparateur

TAssociationClasseComparateur::TAssociationClasseComparateur() = default;

TAssociationClasseComparateur::~TAssociationClasseComparateur() = default;

void TAssociationClasseComparateur::Associer(TClass ATable, std::unique_ptr<TComparateurTableXi> AComparateur) {
  FComparateurs[ATable] = std::move(AComparateur);
  FClassesParNom[Chaine(ATable->Nom)] = ATable;
}

TComparateurTableXi* TAssociationClasseComparateur::Valeur(TClass ATable) const {
  const auto trouve = FComparateurs.find(ATable);
  return trouve != FComparateurs.end() ? trouve->second.get() : nullptr;
}

TComparateurTableXi* TAssociationClasseComparateur::ValeurParNom(ChaineVue ANomClasse) const {
  const auto classe = FClassesParNom.find(Chaine(ANomClasse));
  return classe != FClassesParNom.end() ? Valeur(classe->second) : nullptr;
}

void TAssociationClasseComparateur::Vider() {
  FComparateurs.clear();
  FClassesParNom.clear();
}

// ------------------------------------------------------- TComparateurTableXi

TComparateurTableXi::TComparateurTableXi(TXiClientServeur_* AXiSrc, TXiClientServeur_* AXiDest)
    : FXiSrc(AXiSrc), FXiDest(AXiDest) {}

TComparateurTableXi::~TComparateurTableXi() = default;

void TComparateurTableXi::SetAssociationClasseComparateur(TAssociationClasseComparateur* AAssociation) {
  FAssociationClasseComparateur = AAssociation;
}

void TComparateurTableXi::SetTranslateurReferences(TTranslateurReference* ATranslateur) {
  FTranslateurReferences = ATranslateur;
}

TXiClientServeur_* TComparateurTableXi::TableDestinationDe(TClass ATable) const {
  if (ATable == FXiSrc->GetClasseTable()) return FXiDest;
  if (FAssociationClasseComparateur != nullptr)
    if (TComparateurTableXi* comparateur = FAssociationClasseComparateur->Valeur(ATable)) return comparateur->FXiDest;
  return nullptr;
}

uint32_t TComparateurTableXi::ValeurDestination(TClass ATable, uint32_t ANumeroSrc, uint32_t ANumeroDest,
                                                bool AParIdent) const {
  if (!AParIdent) return ANumeroDest;
  // The ident belongs to the referenced table of the destination base: the
  // one that the referenced table's comparator pairs with.
  TXiClientServeur_* table = TableDestinationDe(ATable);
  if (table == nullptr)
    throw ExceptionTranslationNumero(
        Format(LoadResString(rsComparaisonTableDestinationInconnue), {NomClasse(ATable), ANumeroSrc}));
  return static_cast<const TXiClientServeur_*>(table)->GetIdentDeNumero(ANumeroDest);
}

uint32_t TComparateurTableXi::TraduireReference(TClass ATable, uint32_t ANumeroSrc, bool AParIdent) {
  if (ATable == FTableVerifAutoRef) {
    FAvecAutoReferencement = true;
    return 0;
  }
  if (ANumeroSrc == 0) return 0;
  uint32_t destination = 0;
  if (FTranslateurReferences == nullptr || !FTranslateurReferences->GetReference(ATable, ANumeroSrc, destination))
    throw ExceptionTranslationNumero(
        Format(LoadResString(rsComparaisonAucuneCorrespondance), {NomClasse(ATable), ANumeroSrc}));
  return ValeurDestination(ATable, ANumeroSrc, destination, AParIdent);
}

void TComparateurTableXi::PreparerComparaison(const TypeEnsembleString& AChampsNonCompares) {
  FTableVerifAutoRef = FXiSrc->GetClasseTable();
  FAvecAutoReferencement = false;
  TTableauInfosChamps autoReferences;
  FXiDest->ChampsAutoReferences(autoReferences);
  FChampsCompares.clear();
  for (TInfoChamp* champ : FXiDest->GetInfosChamps()->GetListeChamps()) {
    if (AChampsNonCompares.Contient(champ->NomChamp()) || EstChampDansListe(champ, autoReferences) ||
        champ->Comparateur() == nullptr)
      continue;
    bool dansUnChampCompare = false;
    for (const TInfoChamp* parent = champ->Parent(); parent != nullptr && !dansUnChampCompare;
         parent = parent->Parent())
      dansUnChampCompare = EstChampDansListe(parent, FChampsCompares);
    if (!dansUnChampCompare) FChampsCompares.push_back(champ);
  }
  // The previous call's index leaves the table before the new one is built.
  LibererIndex();
  FIndexComparaisonChamps = TIndexComparaisonChamps::Creer(FXiDest, FChampsCompares);
  FIndexTrouverArticle = FXiDest->IndexSansAutoReference();
  if (FIndexTrouverArticle == nullptr) FIndexTrouverArticle = FIndexComparaisonChamps.get();
}

void TComparateurTableXi::LibererIndex() {
  FIndexTrouverArticle = nullptr;
  FIndexComparaisonChamps.reset();
}

bool TComparateurTableXi::EnregistrerCorrespondance(TClass ATable, uint32_t ANumeroSrc, uint32_t ANumeroDest) {
  // Without a translator nothing is recorded and nothing refuses.
  const bool acceptee =
      FTranslateurReferences == nullptr || FTranslateurReferences->AjouterReference(ATable, ANumeroSrc, ANumeroDest);
  if (acceptee && FAvecAutoReferencement && FTableVerifAutoRef != nullptr) FNumerosArticlesTrouves.Ajouter(ANumeroSrc);
  return acceptee;
}

void TComparateurTableXi::PreparerArticleSource(uint32_t ANumeroSrc, IPtr<IErreur>& AErreur, bool AVerifier,
                                                uint32_t& AIdentSource, void* ARecord,
                                                TTableauInfosChamps* AChampsNonTraduits) {
  AIdentSource = 0;
  const TRecordTemporaire source(FXiSrc);
  if (!FXiSrc->CopierArticle(ANumeroSrc, source.Record())) {
    Cumuler(Erreur(Format(LoadResString(rsComparaisonArticleSourceInexistant), {ANumeroSrc})), AErreur);
    return;
  }
  FXiSrc->DescriptionArticle().Copier(source.Record(), ARecord);
  AIdentSource = static_cast<const TXiClientServeur_*>(FXiSrc)->GetIdentDeNumero(ANumeroSrc);
  IPtr<IErreur> erreur;
  TraduireReferencesArticle(ARecord, FXiSrc, erreur, AVerifier, AChampsNonTraduits);
  if (erreur)
    AjouterSousErreur(erreur, AErreur,
                      LoadResString(rsComparaisonErreurSurArticle) +
                          LibelleArticleCote(source.Record(), cSeparateurLignes, TypeCote::Source));
}

void TComparateurTableXi::TraduireReferencesArticle(void* ARecord, TXiClientServeur_* ATable, IPtr<IErreur>& AErreur,
                                                    bool AVerifier, TTableauInfosChamps* AChampsNonTraduits) {
  TTableauInfosChamps nonTraduits;
  // Stopped on another failure: no reference can be trusted.
  const auto toutesNonTraduites = [&] {
    if (AChampsNonTraduits == nullptr) return;
    AChampsNonTraduits->clear();
    for (TReferencement* reference : ATable->Referencements())
      AChampsNonTraduits->push_back(const_cast<TInfoChamp*>(reference->Champ()));
  };
  try {
    if (AVerifier) ATable->VerifierReferences(ARecord);
    // Reference by reference: one without correspondence (a row that no
    // key tells apart, a label changed in the source base) leaves its own
    // field as it was, not the fields after it, so that a lookup by a key
    // it is no part of can still be made.
    for (TReferencement* reference : ATable->Referencements()) {
      try {
        reference->Traduire(ARecord, &TraduireParComparateur, this);
      } catch (const ExceptionTranslationNumero& e) {
        if (!AErreur) AErreur = Erreur(LoadResString(rsComparaisonReferenceNonTrouvee) + e.Message());
        nonTraduits.push_back(const_cast<TInfoChamp*>(reference->Champ()));
      }
    }
    if (AChampsNonTraduits != nullptr) *AChampsNonTraduits = nonTraduits;
  } catch (const EExceptionReferencementInvalide& e) {
    toutesNonTraduites();
    Chaine texte;
    for (TReferencement* reference : e.Referencements()) {
      texte += u"\r\n";
      texte += reference->ToString();
    }
    AErreur = Erreur(texte);
  } catch (const ExceptionTranslationNumero& e) {
    toutesNonTraduites();
    AErreur = Erreur(LoadResString(rsComparaisonReferenceNonTrouvee) + e.Message());
  } catch (const std::exception& e) {
    toutesNonTraduites();
    AErreur = Erreur(LoadResString(rsComparaisonExceptionTranslation) + MessageException(e));
  }
}

void TComparateurTableXi::Candidats(const void* ARecord, TDynArray<uint32_t>& ANumeros) {
  if (FIndexTrouverArticle == nullptr)
    throw EInvalidOperation(Format(LoadResString(rsComparaisonNonPreparee), {FXiSrc->ClassName()}));
  FIndexTrouverArticle->GetNumerosEgaux(ARecord, 0, ANumeros);
}

void TComparateurTableXi::ApparierArticleUnique(uint32_t ANumeroSrc, IPtr<IErreur>& AErreur, uint32_t& ANumeroDest) {
  ANumeroDest = 0;
  const TRecordTemporaire record(FXiSrc);
  IPtr<IErreur> erreurPreparation;
  uint32_t identSource = 0;
  TTableauInfosChamps nonTraduits;
  PreparerArticleSource(ANumeroSrc, erreurPreparation, false, identSource, record.Record(), &nonTraduits);
  const Chaine aucun = LoadResString(rsComparaisonAucunArticleDest);
  // A reference left untranslated outside the key does not change what the
  // key finds (a class by its name, whatever its constraint row): its error
  // is dropped. One inside the key (or a missing article's blank record)
  // would be looked up with a source number in the key, and could match an
  // unrelated article of the destination.
  bool cleIntacte = FXiSrc->ArticleExiste(ANumeroSrc) && FIndexTrouverArticle != nullptr;
  for (const TInfoChamp* champ : nonTraduits)
    if (cleIntacte) cleIntacte = !EstChampDansListe(champ, FIndexTrouverArticle->ChampsCompares());
  if (erreurPreparation && cleIntacte) erreurPreparation = nullptr;
  if (erreurPreparation) {
    IPtr<IErreur> erreur = Erreur(aucun + LibelleArticle(record.Record(), cSeparateurLignes));
    erreur->AjouterResultat(IPtr<IResultat>(erreurPreparation));
    Cumuler(erreur, AErreur);
    return;
  }
  TDynArray<uint32_t> candidats;
  Candidats(record.Record(), candidats);
  if (candidats.Length() == 1) {
    EnregistrerCorrespondance(FXiSrc->GetClasseTable(), ANumeroSrc, candidats[0]);
    ANumeroDest = candidats[0];
    return;
  }
  Cumuler(Erreur(aucun + LibelleArticle(record.Record(), cSeparateurLignes)), AErreur);
}

void TComparateurTableXi::AjouterSousTitre(const IPtr<IErreur>& AErreur, IPtr<IErreur>& AErreurTable) {
  AjouterSousErreur(AErreur, AErreurTable, Format(LoadResString(rsComparaisonTitreTable), {FXiSrc->ClassName()}));
}

void TComparateurTableXi::PreparerChampsAAfficher(const TypeEnsembleString& AChampsAAfficher) {
  FChampsAAfficher.clear();
  const TTableauInfosChamps champs = FXiSrc->GetInfosChamps()->GetListeChamps();
  FMoinsDeChampsAAfficher = AChampsAAfficher.Count() > 1;
  if (!FMoinsDeChampsAAfficher) {
    FChampsAAfficher = champs;
    return;
  }
  const TDynArray<Chaine> noms = AChampsAAfficher.VersTableau();
  for (TInfoChamp* champ : champs)
    for (const Chaine& nom : noms)
      if (SameText(champ->NomChamp(), nom)) {
        FChampsAAfficher.push_back(champ);
        break;
      }
}

void TComparateurTableXi::LancerComparaison(const TypeEnsembleString& AChampsNonCompares, IPtr<IErreur>& AErreur,
                                            const TypeEnsembleString& AChampsAAfficher) {
  AErreur = nullptr;
  PreparerComparaison(AChampsNonCompares);
  FNumerosArticlesTrouves.Vider();
  PreparerChampsAAfficher(AChampsAAfficher);
  ComparerNombresArticles(AErreur);
  TDynArray<uint32_t> numeros;
  FXiSrc->GetNumerosArticles(numeros);
  bool dernierSansErreur = true;
  for (uint32_t numero : numeros) dernierSansErreur = ApparierArticle(numero, AErreur);
  if (FAvecAutoReferencement && dernierSansErreur) {
    FTableVerifAutoRef = nullptr;
    FAvecAutoReferencement = false;
    const TDynArray<uint32_t> trouves = FNumerosArticlesTrouves.VersTableau();
    for (uint32_t numero : trouves) RevoirArticleAutoReference(numero, AErreur);
  }
  LibererIndex();
}

void TComparateurTableXi::ComparerNombresArticles(IPtr<IErreur>& AErreur) {
  if (FXiSrc->NbArticles() == FXiDest->NbArticles()) return;
  AjouterSousTitre(Erreur(Format(LoadResString(rsComparaisonNombresArticles),
                                 {FXiSrc->NbArticles(), FXiDest->NbArticles()})),
                   AErreur);
}

bool TComparateurTableXi::ApparierArticle(uint32_t ANumeroSrc, IPtr<IErreur>& AErreur) {
  const TRecordTemporaire record(FXiSrc);
  IPtr<IErreur> erreur;
  uint32_t identSource = 0;
  PreparerArticleSource(ANumeroSrc, erreur, true, identSource, record.Record());
  if (erreur) {
    AjouterSousTitre(erreur, AErreur);
    return false;
  }
  TDynArray<uint32_t> candidats;
  Candidats(record.Record(), candidats);
  uint32_t destination = 0;
  for (uint32_t candidat : candidats)
    if (EnregistrerCorrespondance(FXiSrc->GetClasseTable(), ANumeroSrc, candidat)) {
      destination = candidat;
      break;
    }
  if (destination == 0) {
    AjouterSousTitre(
        Erreur(LoadResString(rsComparaisonAucunArticleDest) + LibelleArticle(record.Record(), cSeparateurLignes)),
        AErreur);
    return false;
  }
  const int32_t avant = AErreur ? AErreur->NombreResultats() : 0;
  ComparerContenus(record.Record(), identSource, destination, AErreur);
  return (AErreur ? AErreur->NombreResultats() : 0) == avant;
}

void TComparateurTableXi::ComparerContenus(const void* ARecord, uint32_t AIdentSource, uint32_t ANumeroDest,
                                           IPtr<IErreur>& AErreur) {
  if (FAvecAutoReferencement && FTableVerifAutoRef != nullptr) return;
  const TRecordTemporaire destination(FXiDest);
  FXiDest->CopierArticle(ANumeroDest, destination.Record());
  TTableauInfosChamps differents;
  if (FIndexComparaisonChamps)
    differents = FIndexComparaisonChamps->CompareContenus(ARecord, destination.Record());
  else
    for (TInfoChamp* champ : FChampsCompares)
      if (champ->Comparateur()(static_cast<const uint8_t*>(ARecord) + champ->Offset(),
                               static_cast<const uint8_t*>(destination.Record()) + champ->Offset()) != 0)
        differents.push_back(champ);
  if (differents.empty()) return;
  Chaine texte = LoadResString(rsComparaisonChampsDifferents);
  for (const TInfoChamp* champ : differents) {
    texte += u"\r\n";
    texte += champ->NomChamp();
    texte += u" : ";
    texte += champ->StrContenuChamp(ARecord);
    texte += u" => ";
    texte += champ->StrContenuChamp(destination.Record());
  }
  const uint32_t identDest = static_cast<const TXiClientServeur_*>(FXiDest)->GetIdentDeNumero(ANumeroDest);
  IPtr<IErreur> articles = Erreur(Format(LoadResString(rsComparaisonArticlesDifferents),
                                         {AIdentSource, identDest, LibelleArticle(ARecord, cSeparateurLigne)}));
  articles->AjouterResultat(IPtr<IResultat>(Erreur(texte)));
  AjouterSousTitre(articles, AErreur);
}

void TComparateurTableXi::RevoirArticleAutoReference(uint32_t ANumeroSrc, IPtr<IErreur>& AErreur) {
  const TRecordTemporaire record(FXiSrc);
  IPtr<IErreur> erreur;
  uint32_t identSource = 0;
  PreparerArticleSource(ANumeroSrc, erreur, true, identSource, record.Record());
  if (erreur) {
    AjouterSousTitre(erreur, AErreur);
    return;
  }
  uint32_t destination = 0;
  try {
    destination = TraduireReference(FXiSrc->GetClasseTable(), ANumeroSrc, false);
  } catch (const ExceptionTranslationNumero& e) {
    AjouterSousTitre(Erreur(LoadResString(rsComparaisonReferenceNonTrouvee) + e.Message()), AErreur);
    return;
  }
  ComparerContenus(record.Record(), identSource, destination, AErreur);
}

Chaine TComparateurTableXi::LibelleArticle(const void* ARecord, const Chaine& ASeparateur) {
  return LibelleArticleCote(ARecord, ASeparateur, TypeCote::Destination);
}

Chaine TComparateurTableXi::LibelleArticleCote(const void* ARecord, const Chaine& ASeparateur, TypeCote ACote) {
  Chaine texte;
  // Entered again through a cycle of references: the fields alone.
  const bool avecReferences = FProfondeurLibelle == 0;
  ++FProfondeurLibelle;
  try {
    for (size_t i = 0; i < FChampsAAfficher.size(); ++i) {
      const TInfoChamp* champ = FChampsAAfficher[i];
      if (i > 0) texte += ASeparateur;
      texte += champ->NomChamp();
      texte += u" : ";
      texte += champ->StrContenuChamp(ARecord);
      if (i == 0 || !avecReferences || FAssociationClasseComparateur == nullptr) continue;
      for (TReferencement* reference : FXiSrc->Referencements()) {
        if (reference->Champ() != champ) continue;
        TXiClientServeur_* referencee = reference->TableDestination(ARecord);
        TComparateurTableXi* comparateur =
            referencee != nullptr && referencee != FXiSrc
                ? FAssociationClasseComparateur->Valeur(referencee->GetClasseTable())
                : nullptr;
        if (comparateur == nullptr || !comparateur->FMoinsDeChampsAAfficher) break;
        TXiClientServeur_* table = ACote == TypeCote::Source ? comparateur->FXiSrc : comparateur->FXiDest;
        const auto* impl = dynamic_cast<const TImplReferencement*>(reference);
        const uint32_t valeur = ValeurCardinal(ARecord, champ);
        const uint32_t numero =
            impl != nullptr && impl->ParIdent() && valeur != 0 ? table->GetNumeroDIdent(valeur) : valeur;
        if (!table->ArticleExiste(numero)) break;
        const TRecordTemporaire article(table);
        table->CopierArticle(numero, article.Record());
        texte += u" (";
        texte += comparateur->LibelleArticleCote(article.Record(), cSeparateurLigne, ACote);
        texte += u")";
        break;
      }
    }
  } catch (...) {
    --FProfondeurLibelle;
    throw;
  }
  --FProfondeurLibelle;
  return texte;
}

void TComparateurTableXi::EchangerEtat(TEtatRecherche& AEtat) {
  std::swap(FIndexComparaisonChamps, AEtat.IndexComparaisonChamps);
  std::swap(FIndexTrouverArticle, AEtat.IndexTrouverArticle);
  std::swap(FChampsCompares, AEtat.ChampsCompares);
  std::swap(FTableVerifAutoRef, AEtat.TableVerifAutoRef);
  std::swap(FAvecAutoReferencement, AEtat.AvecAutoReferencement);
  std::swap(FNumerosArticlesTrouves, AEtat.NumerosArticlesTrouves);
}

// ---------------------------------------- TComparateurTableXiImportTessarin

TComparateurTableXiImportTessarin::TComparateurTableXiImportTessarin(
    TXiClientServeur_* AXiSrc, const TypeEnsembleString& AChampsNonCompares,
    TAssociationClasseComparateur* AAssociationClasseComparateur, TTranslateurReference* ATranslateurReferences,
    TXiClientServeur_* AXiDest)
    : TComparateurTableXi(AXiSrc, AXiDest), FChampsNonCompares(AChampsNonCompares) {
  SetAssociationClasseComparateur(AAssociationClasseComparateur);
  SetTranslateurReferences(ATranslateurReferences);
  FNumerosArticlesTrouves.Vider();
}

uint32_t TComparateurTableXiImportTessarin::TraduireReference(TClass ATable, uint32_t ANumeroSrc, bool AParIdent) {
  if (ANumeroSrc == 0) return 0;
  if (ATable == FTableVerifAutoRef) {
    FAvecAutoReferencement = true;
    return 0;
  }
  uint32_t destination = 0;
  if (FTranslateurReferences != nullptr && FTranslateurReferences->GetReference(ATable, ANumeroSrc, destination))
    return ValeurDestination(ATable, ANumeroSrc, destination, AParIdent);
  auto* comparateur = FAssociationClasseComparateur != nullptr
                          ? dynamic_cast<TComparateurTableXiImportTessarin*>(FAssociationClasseComparateur->Valeur(ATable))
                          : nullptr;
  if (comparateur != nullptr) {
    IPtr<IErreur> erreur;
    comparateur->RechercheDepuisNumero(ANumeroSrc, destination, erreur);
    if (!erreur && destination != 0) return ValeurDestination(ATable, ANumeroSrc, destination, AParIdent);
  }
  throw ExceptionTranslationNumero(
      Format(LoadResString(rsComparaisonAucuneCorrespondance), {NomClasse(ATable), ANumeroSrc}));
}

void TComparateurTableXiImportTessarin::RechercheDepuisNumero(uint32_t ANumeroArticleXiSrc,
                                                              uint32_t& ANumeroArticleXiDest, IPtr<IErreur>& AErreur) {
  ANumeroArticleXiDest = 0;
  AErreur = nullptr;
  if (FRecherchesEnCours.Contient(ANumeroArticleXiSrc)) {
    // Its own references lead back to it before it is matched: it cannot be
    // matched through them.
    AErreur = Erreur(Format(LoadResString(rsComparaisonRechercheEnCours), {ANumeroArticleXiSrc, FXiSrc->ClassName()}));
    return;
  }
  // A lookup started from inside another one of this comparator (through a
  // reference to its own table or a cycle of tables) puts the outer state
  // aside and gives it back, whatever happens.
  struct TGarde {
    TComparateurTableXiImportTessarin& Comparateur;
    TEtatRecherche Exterieur;
    explicit TGarde(TComparateurTableXiImportTessarin& AComparateur, uint32_t ANumero) : Comparateur(AComparateur) {
      Comparateur.EchangerEtat(Exterieur);
      Comparateur.FRecherchesEnCours.Ajouter(ANumero);
    }
    ~TGarde() {
      Comparateur.FRecherchesEnCours.Extraire(Comparateur.FRecherchesEnCours.Count() - 1);
      Comparateur.LibererIndex();
      Comparateur.EchangerEtat(Exterieur);
    }
    TGarde(const TGarde&) = delete;
    TGarde& operator=(const TGarde&) = delete;
  } garde(*this, ANumeroArticleXiSrc);

  PreparerComparaison(FChampsNonCompares);
  ApparierArticleUnique(ANumeroArticleXiSrc, AErreur, ANumeroArticleXiDest);
  if (!FAvecAutoReferencement) return;
  FTableVerifAutoRef = nullptr;
  FAvecAutoReferencement = false;
  const TDynArray<uint32_t> trouves = FNumerosArticlesTrouves.VersTableau();
  for (uint32_t numero : trouves) {
    IPtr<IErreur> erreur;
    uint32_t destination = 0;
    ApparierArticleUnique(numero, erreur, destination);
  }
}

void TComparateurTableXiImportTessarin::RechercheDepuisArticleConserve(const void* ARecordConserve, uint32_t AIdent,
                                                                       const TArticlesSupprimes* AListes,
                                                                       uint32_t& ANumeroArticleXiDest,
                                                                       IPtr<IErreur>& AErreur) {
  ANumeroArticleXiDest = 0;
  AErreur = nullptr;
  if (ARecordConserve == nullptr) return;
  if (FConservesEnCours.Contient(AIdent)) {
    AErreur = Erreur(Format(LoadResString(rsComparaisonRechercheEnCours), {AIdent, FXiSrc->ClassName()}));
    return;
  }
  // As for a live article: the outer lookup's state is put aside and given
  // back, whatever happens.
  struct TGarde {
    TComparateurTableXiImportTessarin& Comparateur;
    TEtatRecherche Exterieur;
    explicit TGarde(TComparateurTableXiImportTessarin& AComparateur, uint32_t AIdent) : Comparateur(AComparateur) {
      Comparateur.EchangerEtat(Exterieur);
      Comparateur.FConservesEnCours.Ajouter(AIdent);
    }
    ~TGarde() {
      Comparateur.FConservesEnCours.Extraire(Comparateur.FConservesEnCours.Count() - 1);
      Comparateur.LibererIndex();
      Comparateur.EchangerEtat(Exterieur);
    }
    TGarde(const TGarde&) = delete;
    TGarde& operator=(const TGarde&) = delete;
  } garde(*this, AIdent);

  PreparerComparaison(FChampsNonCompares);
  const TRecordTemporaire record(FXiSrc);
  FXiSrc->DescriptionArticle().Copier(ARecordConserve, record.Record());
  IPtr<IErreur> erreurPreparation;
  TTableauInfosChamps nonTraduits;
  TraduireReferencesArticle(record.Record(), FXiSrc, erreurPreparation, false, &nonTraduits);
  // The references that named a row deleted with the article: its number
  // no longer names it (a copy read back holds 0 there); the lists know
  // which row it was.
  TXiClientServeur_* copies = AListes != nullptr ? AListes->GetArticles(FXiSrc) : nullptr;
  const uint32_t numeroCopie = copies != nullptr ? copies->GetNumeroDIdent(AIdent) : 0;
  const TArticlesSupprimes::TReferencesConservees* references =
      numeroCopie != 0 ? AListes->ReferencesConservees(FXiSrc, numeroCopie) : nullptr;
  for (const TArticlesSupprimes::TReferenceConservee& reference :
       references != nullptr ? *references : TArticlesSupprimes::TReferencesConservees{}) {
    TXiClientServeur_* table = reference.Destination;
    const uint32_t tenu = ValeurReferenceConservee(ARecordConserve, reference.Offset);
    if (table == nullptr || reference.Ident == 0 || (tenu != 0 && table->GetIdentDeNumero(tenu) == reference.Ident))
      continue;
    const TInfoChamp* champ = nullptr;
    for (TReferencement* referencement : FXiSrc->Referencements())
      if (referencement->Champ()->Offset() == reference.Offset) champ = referencement->Champ();
    if (champ == nullptr) continue;
    uint32_t destination = 0;
    if (const uint32_t vivant = table->GetNumeroDIdent(reference.Ident); vivant != 0) {
      try {
        destination = TraduireReference(table->GetClasseTable(), vivant, false);
      } catch (const ExceptionTranslationNumero&) {
        destination = 0;
      }
    } else if (TXiClientServeur_* conserves = AListes->GetArticles(table)) {
      auto* comparateur = FAssociationClasseComparateur != nullptr
                              ? dynamic_cast<TComparateurTableXiImportTessarin*>(
                                    FAssociationClasseComparateur->Valeur(table->GetClasseTable()))
                              : nullptr;
      const uint32_t numero = conserves->GetNumeroDIdent(reference.Ident);
      if (comparateur != nullptr && numero != 0) {
        const TRecordTemporaire conserve(conserves);
        conserves->CopierArticle(numero, conserve.Record());
        IPtr<IErreur> erreur;
        comparateur->RechercheDepuisArticleConserve(conserve.Record(), reference.Ident, AListes, destination, erreur);
        if (erreur) destination = 0;
      }
    }
    std::erase(nonTraduits, champ);
    if (destination != 0)
      EcrireReferenceConservee(record.Record(), reference.Offset, destination);
    else
      nonTraduits.push_back(const_cast<TInfoChamp*>(champ));
  }
  // As for a live article: a reference left untranslated outside the key
  // does not change what the key finds; one inside it would look a grade
  // book's number up.
  bool cleIntacte = FIndexTrouverArticle != nullptr;
  for (const TInfoChamp* champ : nonTraduits)
    if (cleIntacte) cleIntacte = !EstChampDansListe(champ, FIndexTrouverArticle->ChampsCompares());
  const Chaine aucun = LoadResString(rsComparaisonAucunArticleDest);
  if (!cleIntacte) {
    IPtr<IErreur> erreur = Erreur(aucun + LibelleArticle(record.Record(), cSeparateurLignes));
    if (erreurPreparation) erreur->AjouterResultat(IPtr<IResultat>(erreurPreparation));
    AErreur = erreur;
    return;
  }
  TDynArray<uint32_t> candidats;
  Candidats(record.Record(), candidats);
  if (candidats.Length() == 1) {
    ANumeroArticleXiDest = candidats[0];
    return;
  }
  AErreur = Erreur(aucun + LibelleArticle(record.Record(), cSeparateurLignes));
}
