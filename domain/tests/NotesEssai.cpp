#include "domain/tests/NotesEssai.h"

#include <algorithm>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "domain/ServiceTrv_SousMatiere.h"
#include "domain/VlmSituation.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Bulletin.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationEleveService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"

namespace NotesEssai {

std::string N(uint64_t AValeur) { return std::to_string(AValeur); }

// What the stand-ins share: the fixture's journal, refusals and base.
class TServiceNotesEssai : public TObjetInterfacable {
 public:
  explicit TServiceNotesEssai(TNotesEssai& AEssai) : TObjetInterfacable(true), FEssai(AEssai) {}

 protected:
  void Noter(const std::string& AOperation, const std::string& AArguments) {
    FEssai.Appels.push_back(AOperation + (AArguments.empty() ? "" : " " + AArguments));
    if (std::find(FEssai.Refus.begin(), FEssai.Refus.end(), AOperation) != FEssai.Refus.end())
      throw Exception(u"refusé");
  }
  TBaseXiTrvEssai& B() { return *FEssai.Base.Base; }

  TNotesEssai& FEssai;
};

class TServicePeriodeServiceEssai : public TServiceNotesEssai, public IServiceRelationPeriodeNotationService {
 public:
  using TServiceNotesEssai::TServiceNotesEssai;
  void Creer(uint32_t APeriode, uint32_t AService, uint32_t& ACree) override {
    Noter("PeriodeService.Creer", N(APeriode) + " " + N(AService));
    ACree = FEssai.RelationService(APeriode, AService);
  }
  void ModifierPeriodeActive(uint32_t ARelation, bool AValeur) override {
    Noter("PeriodeService.ModifierPeriodeActive", N(ARelation) + " " + N(AValeur));
    Changer(ARelation, [&](TypeRelationPeriodeNotationService& R) { R.PeriodeActive = AValeur; });
  }
  void ModifierUniquementNotesSupA10(uint32_t ARelation, bool AValeur) override {
    Noter("PeriodeService.ModifierUniquementNotesSupA10", N(ARelation) + " " + N(AValeur));
    Changer(ARelation, [&](TypeRelationPeriodeNotationService& R) { R.UniquementNotesSupA10 = AValeur; });
  }
  void ModifierCoefficientNoteHaute(uint32_t ARelation, uint16_t AValeur) override {
    Noter("PeriodeService.ModifierCoefficientNoteHaute", N(ARelation) + " " + N(AValeur));
    Changer(ARelation, [&](TypeRelationPeriodeNotationService& R) { R.CoefficientNoteHaute = AValeur; });
  }
  void ModifierCoefficientNoteBasse(uint32_t ARelation, uint16_t AValeur) override {
    Noter("PeriodeService.ModifierCoefficientNoteBasse", N(ARelation) + " " + N(AValeur));
    Changer(ARelation, [&](TypeRelationPeriodeNotationService& R) { R.CoefficientNoteBasse = AValeur; });
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePeriodeServiceEssai, IServiceRelationPeriodeNotationService>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  void Changer(uint32_t ARelation, const std::function<void(TypeRelationPeriodeNotationService&)>& AModifier) {
    TypeRelationPeriodeNotationService r;
    B().XiRelationPeriodeNotationService()->LireArticle(ARelation, r);
    AModifier(r);
    B().XiRelationPeriodeNotationService()->ModifierArticle(ARelation, r);
  }
};

class TServicePeriodeClasseEssai : public TServiceNotesEssai, public IServiceRelationPeriodeNotationClasse {
 public:
  using TServiceNotesEssai::TServiceNotesEssai;
  void Creer(uint32_t APeriode, uint32_t AClasse, uint32_t& ACree) override {
    Noter("PeriodeClasse.Creer", N(APeriode) + " " + N(AClasse));
    ACree = FEssai.RelationClasse(APeriode, AClasse);
  }
  void ModifierNoteCloture(uint32_t ARelation, bool AValeur) override {
    Noter("PeriodeClasse.ModifierNoteCloture", N(ARelation) + " " + N(AValeur));
    Changer(ARelation, [&](TypeRelationPeriodeNotationClasse& R) { R.NoteCloturee = AValeur; });
  }
  void ModifierApprCloture(uint32_t ARelation, bool AValeur) override {
    Noter("PeriodeClasse.ModifierApprCloture", N(ARelation) + " " + N(AValeur));
    Changer(ARelation, [&](TypeRelationPeriodeNotationClasse& R) { R.AppCloturee = AValeur; });
  }
  void ModifierBulletin(uint32_t ARelation, uint32_t AValeur) override {
    Noter("PeriodeClasse.ModifierBulletin", N(ARelation) + " " + N(AValeur));
    Changer(ARelation, [&](TypeRelationPeriodeNotationClasse& R) { R.NumeroBulletin = AValeur; });
  }
  void ModifierDateClotureVS(uint32_t ARelation, TDateTime AValeur) override {
    Noter("PeriodeClasse.ModifierDateClotureVS", N(ARelation) + " " + N(static_cast<uint64_t>(AValeur)));
    Changer(ARelation, [&](TypeRelationPeriodeNotationClasse& R) { R.DateClotureVS = AValeur; });
  }
  void ModifierDateBulletin(uint32_t ARelation, TDateTime AValeur) override {
    Noter("PeriodeClasse.ModifierDateBulletin", N(ARelation) + " " + N(static_cast<uint64_t>(AValeur)));
  }
  void ModifierDateReleve(uint32_t ARelation, TDateTime AValeur) override {
    Noter("PeriodeClasse.ModifierDateReleve", N(ARelation) + " " + N(static_cast<uint64_t>(AValeur)));
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePeriodeClasseEssai, IServiceRelationPeriodeNotationClasse>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  void Changer(uint32_t ARelation, const std::function<void(TypeRelationPeriodeNotationClasse&)>& AModifier) {
    TypeRelationPeriodeNotationClasse r;
    B().XiRelationPeriodeNotationClasse()->LireArticle(ARelation, r);
    AModifier(r);
    B().XiRelationPeriodeNotationClasse()->ModifierArticle(ARelation, r);
  }
};

class TServiceDevoirNotesEssai : public TServiceNotesEssai, public IServiceDevoir {
 public:
  using TServiceNotesEssai::TServiceNotesEssai;
  void ModifierModificationClient(uint32_t ADevoir, bool AValeur) override {
    Noter("Devoir.ModifierModificationClient", N(ADevoir) + " " + N(AValeur));
    TypeDevoir d;
    B().XiDevoir()->LireArticle(ADevoir, d);
    d.ModificationClient = AValeur;
    B().XiDevoir()->ModifierArticle(ADevoir, d);
  }
  void ModifierService(uint32_t ADevoir, uint32_t AService) override {
    Noter("Devoir.ModifierService", N(ADevoir) + " " + N(AService));
    TypeDevoir d;
    B().XiDevoir()->LireArticle(ADevoir, d);
    d.NumeroService = AService;
    B().XiDevoir()->ModifierArticle(ADevoir, d);
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ADevoirs, TypeOptionOperationTableau) override {
    std::string liste;
    for (const uint32_t d : ADevoirs) liste += (liste.empty() ? "" : ",") + N(d);
    Noter("Devoir.SupprimerTableau", liste);
    for (const uint32_t d : ADevoirs) Supprimer(d);
    return IPtr<IResultat>();
  }
  void Supprimer(uint32_t ADevoir) override {
    Noter("Devoir.Supprimer", N(ADevoir));
    // As the service does: the test's links and marks go with it.
    const TypeListeCardinal liens = B().XiRelationDevoirService()->NumerosRelationsDeDevoir(ADevoir);
    for (int32_t i = 0; i < liens.Count(); ++i) B().XiRelationDevoirService()->Supprimer(liens.Element(i));
    const TypeListeCardinal notes = B().XiNoteDEleve()->NumerosNotesDeDevoir(ADevoir);
    for (int32_t i = 0; i < notes.Count(); ++i) B().XiNoteDEleve()->Supprimer(notes.Element(i));
    B().XiDevoir()->Supprimer(ADevoir);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceDevoirNotesEssai, IServiceDevoir>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TServiceLienDevoirEssai : public TServiceNotesEssai, public IServiceRelationDevoirService {
 public:
  using TServiceNotesEssai::TServiceNotesEssai;
  void AffecterDevoirAuService(uint32_t ADevoir, uint32_t AService, uint32_t APrincipale, uint32_t ASecondaire,
                               uint32_t& ACree) override {
    Noter("DevoirService.AffecterDevoirAuService", N(ADevoir) + " " + N(AService) + " " + N(APrincipale) + " " +
                                                       N(ASecondaire));
    ACree = FEssai.Lien(ADevoir, AService, APrincipale, ASecondaire);
  }
  void ModifierService(uint32_t ALien, uint32_t AService) override {
    Noter("DevoirService.ModifierService", N(ALien) + " " + N(AService));
    TypeRelationDevoirService l;
    B().XiRelationDevoirService()->LireArticle(ALien, l);
    l.NumeroService = AService;
    B().XiRelationDevoirService()->ModifierArticle(ALien, l);
  }
  void Detruire(uint32_t ALien) override {
    Noter("DevoirService.Detruire", N(ALien));
    B().XiRelationDevoirService()->Supprimer(ALien);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceLienDevoirEssai, IServiceRelationDevoirService>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// Sub-subjects: created under the subject (the same one each time for a
// subject's own).
class TServiceSousMatiereNotesEssai : public TServiceNotesEssai, public IServiceSousMatiere {
 public:
  using TServiceNotesEssai::TServiceNotesEssai;
  void Creer(uint32_t AMatiere, const Chaine& ALibelle, uint32_t& ACree) override {
    Noter("SousMatiere.Creer", N(AMatiere) + " " + VersUtf8(ALibelle));
    TypeSousMatiere sousMatiere{};
    sousMatiere.NumeroMatiereMere = AMatiere;
    sousMatiere.Libelle = ALibelle;
    ACree = CreerLigne(*B().XiSousMatiere(), sousMatiere);
  }
  void CreerDeMatiere(uint32_t AMatiere, uint32_t& ACree) override {
    Noter("SousMatiere.CreerDeMatiere", N(AMatiere));
    TypeMatiere matiere;
    B().XiMatiere()->LireArticle(AMatiere, matiere);
    ACree = B().XiSousMatiere()->NumeroSousMatiere(AMatiere, matiere.Libelle, false);
    if (ACree != 0) return;
    TypeSousMatiere sousMatiere{};
    sousMatiere.NumeroMatiereMere = AMatiere;
    sousMatiere.Libelle = matiere.Libelle;
    ACree = CreerLigne(*B().XiSousMatiere(), sousMatiere);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceSousMatiereNotesEssai, IServiceSousMatiere>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// Services: the sub-subject services and the moves onto a sub-subject.
class TServiceServiceNotesEssai : public TServiceNotesEssai, public IServiceService {
 public:
  using TServiceNotesEssai::TServiceNotesEssai;
  void CreerServicePartieGroupePourClasse(uint32_t AService, uint32_t AClasse, uint32_t& ACree) override {
    Noter("Service.CreerServicePartieGroupePourClasse", N(AService) + " " + N(AClasse));
    ACree = 0;
  }
  void Supprimer(uint32_t AService) override { Noter("Service.Supprimer", N(AService)); }
  void ModifierMatiere(uint32_t AService, uint32_t AMatiere, uint32_t ASousMatiere) override {
    Noter("Service.ModifierMatiere", N(AService) + " " + N(AMatiere) + " " + N(ASousMatiere));
    TypeService service;
    B().XiService()->LireArticle(AService, service);
    service.NumeroMatiere = ASousMatiere;
    B().XiService()->ModifierArticle(AService, service);
  }
  void CreerSousService(uint32_t AService, uint32_t ASousMatiere, uint16_t ACoefficient, bool ADeplacerDevoirs,
                        bool ASurNouveauSousService, uint32_t AProfesseur, uint32_t& ACree) override {
    Noter("Service.CreerSousService", N(AService) + " " + N(ASousMatiere) + " " + N(ACoefficient) + " " +
                                          N(ADeplacerDevoirs) + " " + N(ASurNouveauSousService) + " " +
                                          N(AProfesseur));
    TypeService pere;
    B().XiService()->LireArticle(AService, pere);
    ACree = FEssai.Base.Service(GS_SousMatiere, ASousMatiere, pere.NumeroClasse, pere.NumeroGroupe, AProfesseur,
                                AService);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceServiceNotesEssai, IServiceService>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// Report cards: their records replaced.
class TServiceBulletinNotesEssai : public TServiceNotesEssai, public IServiceBulletin {
 public:
  using TServiceNotesEssai::TServiceNotesEssai;
  void Creer(const Chaine& ANom, uint32_t& ACree) override {
    Noter("Bulletin.Creer", VersUtf8(ANom));
    TypeBulletin bulletin{};
    bulletin.Nom = ANom;
    ACree = CreerLigne(*B().XiBulletin(), bulletin);
  }
  void Modifier(uint32_t ANumero, TypeBulletin& ABulletin) override {
    Noter("Bulletin.Modifier", N(ANumero));
    B().XiBulletin()->ModifierArticle(ANumero, ABulletin);
  }
  void CreerSurModele(TypeBulletin&, uint32_t&) override { throw Exception(u"non attendu"); }
  void ModifierNom(uint32_t, const Chaine&) override { throw Exception(u"non attendu"); }
  void ModifierNumeroEntete(uint32_t, uint32_t) override { throw Exception(u"non attendu"); }
  void Supprimer(uint32_t) override { throw Exception(u"non attendu"); }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) override {
    throw Exception(u"non attendu");
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceBulletinNotesEssai, IServiceBulletin>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The teacher/meta-subject/level totals.
class TServiceProfMetaMatiereNotesEssai : public TServiceNotesEssai, public IServiceRelationProfMetaMatiere {
 public:
  using TServiceNotesEssai::TServiceNotesEssai;
  void Creer(uint32_t AProfesseur, uint32_t AMetaMatiere, uint32_t ANiveau, uint32_t& ACree) override {
    Noter("ProfMetaMatiere.Creer", N(AProfesseur) + " " + N(AMetaMatiere) + " " + N(ANiveau));
    TypeRelationProfMetaMatiere relation{};
    relation.NumeroProfesseur = AProfesseur;
    relation.NumeroMetaMatiere = AMetaMatiere;
    relation.NumeroNiveau = ANiveau;
    ACree = CreerLigne(*B().XiRelationProfMetaMatiere(), relation);
  }
  void Modifier(uint32_t ANumero, TypeRelationProfMetaMatiere& ARelation) override {
    Noter("ProfMetaMatiere.Modifier", N(ANumero));
    B().XiRelationProfMetaMatiere()->ModifierArticle(ANumero, ARelation);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceProfMetaMatiereNotesEssai, IServiceRelationProfMetaMatiere>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

template <class I>
void RecenserNotes(TListeProxiesServicesInvocables& AListe, I* AService) {
  AListe.RecenserProxy(I::IID, AService);
}

}  // namespace NotesEssai

using namespace NotesEssai;

TNotesEssai::TNotesEssai() : Base(0, true), Services(Base.Base) {
  TBaseXiTrvEssai& b = *Base.Base;
  RecenserNotes<IServiceRelationPeriodeNotationService>(Services.Liste, new TServicePeriodeServiceEssai(*this));
  RecenserNotes<IServiceRelationPeriodeNotationClasse>(Services.Liste, new TServicePeriodeClasseEssai(*this));
  RecenserNotes<IServiceDevoir>(Services.Liste, new TServiceDevoirNotesEssai(*this));
  RecenserNotes<IServiceRelationDevoirService>(Services.Liste, new TServiceLienDevoirEssai(*this));
  RecenserNotes<IServiceSousMatiere>(Services.Liste, new TServiceSousMatiereNotesEssai(*this));
  RecenserNotes<IServiceBulletin>(Services.Liste, new TServiceBulletinNotesEssai(*this));
  RecenserNotes<IServiceService>(Services.Liste, new TServiceServiceNotesEssai(*this));
  RecenserNotes<IServiceRelationProfMetaMatiere>(Services.Liste, new TServiceProfMetaMatiereNotesEssai(*this));

  TParametresAnnee& annee = *b.ParametresAnnee();
  using P = TypePeriodeNotationOfficielle;
  annee.SetDateFinPeriodeNotationOfficielle(P::PremierTrimestre, EncodeDate(2025, 11, 30));
  annee.SetDateFinPeriodeNotationOfficielle(P::SecondTrimestre, EncodeDate(2026, 3, 8));
  annee.SetDateFinPeriodeNotationOfficielle(P::TroisiemeTrimestre, EncodeDate(2026, 7, 3));
  annee.SetDateFinPeriodeNotationOfficielle(P::PremierSemestre, EncodeDate(2026, 1, 31));
  annee.SetDateFinPeriodeNotationOfficielle(P::SecondSemestre, EncodeDate(2026, 7, 3));
  annee.SetDateNotationDebut(EncodeDate(2025, 10, 1));
  annee.SetDateNotationFin(EncodeDate(2026, 1, 15));

  static const char16_t* const libelles[6] = {u"Trimestre 1", u"Trimestre 2", u"Trimestre 3",
                                              u"Semestre 1",  u"Semestre 2",  u"Annuelle"};
  uint32_t* numeros[6] = {&T1, &T2, &T3, &S1, &S2, &Annee};
  for (uint8_t genre = pnTrimestre1; genre <= pnAnnuelle; ++genre) {
    TypePeriodeNotation periode{};
    periode.OrigineCreation = static_cast<TypeOrigineCreationPeriodeNotation>(genre + 1);
    periode.Libelle = libelles[genre];
    TypePeriodeDeNotation& infos = periode.InfosPeriodeNotation;
    if (genre <= pnTrimestre3) {
      infos.GenreNotation = TypeGenreNotation::Trimestrielle;
      infos.NotationTrimestrielle = static_cast<TypeNotationTrimestrielle>(genre);
    } else if (genre <= pnSemestre2) {
      infos.GenreNotation = TypeGenreNotation::Semestrielle;
      infos.NotationSemestrielle = static_cast<TypeNotationSemestrielle>(genre - pnSemestre1);
    } else {
      infos.GenreNotation = TypeGenreNotation::Annuelle;
    }
    *numeros[genre] = CreerLigne(*b.XiPeriodeNotation(), periode);
    b.XiPeriodeNotation()->SetNumeroPeriodePredefinie(*numeros[genre], static_cast<TypeGenrePeriodeNotation>(genre));
    b.XiPeriodeNotation()->AjouterPeriodePrincipale(*numeros[genre]);
  }

  C6A = Base.Classe(u"6A");
  C5B = Base.Classe(u"5B");
  TypeClasse classe;
  b.XiClasse()->LireArticle(C6A, classe);
  classe.GenreNotation = TypeGenreNotation::Trimestrielle;
  b.XiClasse()->ModifierArticle(C6A, classe);
  b.XiClasse()->LireArticle(C5B, classe);
  classe.GenreNotation = TypeGenreNotation::Semestrielle;
  b.XiClasse()->ModifierArticle(C5B, classe);
  Latin = Base.Groupe(u"Latin");
  A = Base.Eleve(u"A");
  B = Base.Eleve(u"B");
  C = Base.Eleve(u"C");
  D = Base.Eleve(u"D");
  E = Base.Eleve(u"E");
  const TDateTime debut = EncodeDate(2025, 9, 1);
  const TDateTime fin = EncodeDate(2026, 7, 3);
  for (uint32_t eleve : {A, B, C}) Base.Appartenance(TypeGenreRessource::Classe, C6A, eleve, debut, fin);
  for (uint32_t eleve : {D, E}) Base.Appartenance(TypeGenreRessource::Classe, C5B, eleve, debut, fin);
  for (uint32_t eleve : {A, D}) Base.Appartenance(TypeGenreRessource::Groupe, Latin, eleve, debut, fin);
  P1 = Base.Professeur(u"P1");
  P2 = Base.Professeur(u"P2");
  const auto matiere = [&](const char16_t* ALibelle) {
    TypeMatiere m{};
    m.Libelle = ALibelle;
    return CreerLigne(*b.XiMatiere(), m);
  };
  Maths = matiere(u"MATHS");
  Francais = matiere(u"FRANCAIS");
  LatinMatiere = matiere(u"LATIN");
  Grammaire = matiere(u"GRAMMAIRE");
  Expression = matiere(u"EXPRESSION");
  for (uint32_t c : {C6A, C5B}) RelationClasse(0, c);
}

TNotesEssai::~TNotesEssai() {
  TNetBase* netBase = VlmSituation::NetBaseCourante();
  if (netBase != nullptr) netBase->TerminerOperation(onb_ConversionDonnees);
}

void TNotesEssai::Conversion() { VlmSituation::NetBaseCourante()->DebuterOperation(onb_ConversionDonnees); }

uint32_t TNotesEssai::RelationService(uint32_t APeriode, uint32_t AService) {
  TXiRelationPeriodeNotationService& relations = *Base->XiRelationPeriodeNotationService();
  const uint32_t existante = relations.NumeroRelation(APeriode, AService);
  if (existante != 0) return existante;
  TypeRelationPeriodeNotationService r;
  relations.InitialiserArticle(r);
  r.Ident = relations.NouvelIdent();
  r.NumeroPeriodeNotation = APeriode;
  r.NumeroService = AService;
  return relations.CreerArticle(r);
}

void TNotesEssai::ModifierRelationService(uint32_t APeriode, uint32_t AService,
                                          const std::function<void(TypeRelationPeriodeNotationService&)>& AModifier) {
  const uint32_t n = RelationService(APeriode, AService);
  TypeRelationPeriodeNotationService r;
    Base->XiRelationPeriodeNotationService()->LireArticle(n, r);
  AModifier(r);
  Base->XiRelationPeriodeNotationService()->ModifierArticle(n, r);
}

uint32_t TNotesEssai::RelationClasse(uint32_t APeriode, uint32_t AClasse, TypeNote ACoefficient) {
  TXiRelationPeriodeNotationClasse& relations = *Base->XiRelationPeriodeNotationClasse();
  uint32_t n = relations.NumeroRelation(AClasse, APeriode);
  if (n == 0) {
    TypeRelationPeriodeNotationClasse r;
    relations.InitialiserArticle(r);
    r.Ident = relations.NouvelIdent();
    r.NumeroClasse = AClasse;
    r.NumeroPeriodeNotation = APeriode;
    n = relations.CreerArticle(r);
  }
  TypeRelationPeriodeNotationClasse r;
  relations.LireArticle(n, r);
  r.Coefficient = ACoefficient;
  relations.ModifierArticle(n, r);
  return n;
}

uint32_t TNotesEssai::Devoir(uint32_t AService, TDateTime ADate, uint32_t APeriode, TypeNote ACoefficient,
                             TypeNote ABareme, bool ARamenerSur20, bool AFacultatif, bool ABonus) {
  TypeDevoir devoir{};
  devoir.NumeroService = AService;
  devoir.DateDevoir = ADate;
  devoir.Coefficient = ACoefficient;
  devoir.Bareme = ABareme;
  devoir.RamenerSur20 = ARamenerSur20;
  devoir.Facultatif = AFacultatif;
  devoir.Bonus = ABonus;
  devoir.Moyenne = cNoteIndefinie;
  devoir.DateCreation = ADate + 0.5 + Base->XiDevoir()->NbArticles() / 1000.0;
  // Identifiers are unique in the table.
  devoir.IdentifiantGUID.D1 = Base->XiDevoir()->PlusGrandNumero() + 1;
  const uint32_t numero = CreerLigne(*Base->XiDevoir(), devoir);
  Lien(numero, AService, APeriode);
  return numero;
}

uint32_t TNotesEssai::Lien(uint32_t ADevoir, uint32_t AService, uint32_t APrincipale, uint32_t ASecondaire) {
  TypeRelationDevoirService lien{};
  lien.NumeroDevoir = ADevoir;
  lien.NumeroService = AService;
  lien.NumeroPeriodeNotationPrincipale = APrincipale;
  lien.NumeroPeriodeNotationSecondaire = ASecondaire;
  return CreerLigne(*Base->XiRelationDevoirService(), lien);
}

uint32_t TNotesEssai::Note(uint32_t ADevoir, uint32_t AEleve, TypeNote ANote) {
  TypeNoteDEleve note{};
  note.NumeroDevoir = ADevoir;
  note.NumeroEleve = AEleve;
  note.Note = ANote;
  return CreerLigne(*Base->XiNoteDEleve(), note);
}

void TNotesEssai::Bonus(uint32_t AEleve, uint32_t APeriode, uint32_t AService, TypeNote ABonus) {
  TypeRelationEleveService lien{};
  lien.NumeroEleve = AEleve;
  lien.NumeroRelationPeriodeNotationService = RelationService(APeriode, AService);
  lien.Bonus = ABonus;
  CreerLigne(*Base->XiRelationEleveService(), lien);
}
