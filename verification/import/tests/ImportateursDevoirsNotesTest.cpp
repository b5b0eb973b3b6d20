#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/HookXi.h"
#include "datacore/NetXi.h"
#include "domain/VlmMatiere.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/FactoryGUID.h"
#include "foundation/I_Resultat.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/TableauDynamique.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceTrv_SousMatiere.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/Type_GenreNotation.h"
#include "tables/types/Type_Note.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "verification/import/ComparateursBases.h"
#include "verification/import/ImportTessarinTable.h"
#include "verification/import/ImportateursDevoirsNotes.h"
#include "verification/import/TranslateurCle.h"
#include "verification/import/TranslateurReference.h"
#include "verification/import/tests/CarnetDeNotesEssai.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"

namespace ImportateursDevoirsNotesTest {

using namespace CarnetDeNotesEssai;

std::string Texte(const Chaine& ATexte) { return VersUtf8(ATexte); }

template <class T>
TXiClientServeur<T>& TableDe(TBaseXi& ABase, const char16_t* AClasse) {
  return static_cast<TXiClientServeur<T>&>(*Table(ABase, AClasse));
}

// A result tree as one line: each message, "!" before an error's, the
// sub-results between braces.
std::string Decrire(const IPtr<IResultat>& AResultat) {
  if (!AResultat) return "";
  std::string texte = (AResultat->EstErreur() ? "!" : "") + Texte(AResultat->GetMessage());
  const IResultats enfants = AResultat->GetResultats();
  if (AResultat->NombreResultats() > 0) {
    texte += "{";
    for (int32_t i = 0; i < AResultat->NombreResultats(); ++i) texte += (i > 0 ? "|" : "") + Decrire(enfants[i]);
    texte += "}";
  }
  return texte;
}

// ---- The scenario: a school base and the grade book of the teacher of one
// of its class services, whose services, assessments, their links, marks
// and pupils have other numbers than the school's. The correspondences of
// the tables imported before these ones are recorded by ident, as their
// importers would have.

struct TScenario {
  TCarnetDeNotesEssai Bases{
      std::vector<Chaine>{u"TXiService", u"TXiDevoir", u"TXiRelationDevoirService", u"TXiNoteDEleve", u"TXiEleve"}};
  TTranslateurCle Translateur;
  std::unique_ptr<TComparateurBasesImportTessarin> Comparateurs;
  // A subject service of a class, without sub-service, taught by the
  // grade book's owner; an assessment of it with a single link and marks.
  uint32_t ServiceEcole = 0, ServiceCarnet = 0;
  uint32_t ProprietaireEcole = 0, ProprietaireCarnet = 0;
  uint32_t DevoirEcole = 0, DevoirCarnet = 0;
  uint32_t LienEcole = 0, LienCarnet = 0;
  uint32_t ClasseEcole = 0;
  uint32_t Periode = 0;  // the link's principal period (not renumbered)

  TScenario() {
    TXiService& services = *Ecole().XiService();
    TXiDevoir& devoirs = *Ecole().XiDevoir();
    TXiRelationDevoirService& liens = *Ecole().XiRelationDevoirService();
    TDynArray<uint32_t> numeros;
    services.GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length() && DevoirEcole == 0; ++i) {
      const TypeService& service = RecordDe(services, numeros[i]);
      // Neither the built-in empty class nor the grade books' placeholder
      // teacher.
      if (service.GenreService != GS_Matiere || service.NumeroClasse == 0 || service.NumeroGroupe != 0 ||
          service.NumeroProfesseur == 0 || services.NumerosSousServices(numeros[i]).Count() != 0 ||
          service.NumeroClasse == Ecole().XiClasse()->GetNumeroClasseVide() ||
          service.NumeroProfesseur == Ecole().XiProfesseur()->GetNumeroProfesseurVide())
        continue;
      const TypeListeCardinal devoirsDuService = devoirs.NumerosDevoirsDeService(numeros[i]);
      for (int32_t d = 0; d < devoirsDuService.Count() && DevoirEcole == 0; ++d) {
        const uint32_t devoir = devoirsDuService.Element(d);
        const TypeListeCardinal liensDuDevoir = liens.NumerosRelationsDeDevoir(devoir);
        if (liensDuDevoir.Count() != 1 || Ecole().XiNoteDEleve()->NumerosNotesDeDevoir(devoir).Count() < 2) continue;
        const TypeRelationDevoirService& lien = RecordDe(liens, liensDuDevoir.Element(0));
        if (lien.NumeroService != numeros[i] || lien.NumeroPeriodeNotationPrincipale == 0) continue;
        ServiceEcole = numeros[i];
        DevoirEcole = devoir;
        LienEcole = liensDuDevoir.Element(0);
        Periode = lien.NumeroPeriodeNotationPrincipale;
        ClasseEcole = service.NumeroClasse;
        ProprietaireEcole = service.NumeroProfesseur;
      }
    }
    if (DevoirEcole == 0) throw Exception(u"La base générée n'a pas de devoir de service de classe noté");
    ServiceCarnet = DeMemeIdent(u"TXiService", ServiceEcole);
    DevoirCarnet = DeMemeIdent(u"TXiDevoir", DevoirEcole);
    LienCarnet = DeMemeIdent(u"TXiRelationDevoirService", LienEcole);
    ProprietaireCarnet = DeMemeIdent(u"TXiProfesseur", ProprietaireEcole);
    DefinirProprietaire(Carnet(), ProprietaireCarnet);
    for (const char16_t* classe : {u"TXiService", u"TXiEleve", u"TXiPeriodeNotation", u"TXiClasse", u"TXiProfesseur",
                                   u"TXiGroupe", u"TXiMatiere", u"TXiSousMatiere"})
      EnregistrerCorrespondancesParIdent(Bases, Translateur, classe);
    // The comparators find the school service of a grade-book service by
    // themselves, through its class, teacher and subject.
    Comparateurs = TComparateurBasesImportTessarin::Creer(&Carnet(), &Ecole());
  }

  TBaseXiVlm& Ecole() const { return Bases.Ecole(); }
  TBaseXiVlm& Carnet() const { return Bases.Carnet(); }

  // The grade-book article of the school article's ident.
  uint32_t DeMemeIdent(const Chaine& AClasse, uint32_t ANumeroEcole) const {
    return NumeroDeMemeIdent(*Table(Carnet(), AClasse), *Table(Ecole(), AClasse), ANumeroEcole);
  }

  std::unique_ptr<TImportTessarinTable> Importateur(const Chaine& AClasse) const {
    std::unique_ptr<TImportTessarinTable> importateur(
        CreerImportateurDevoirsNotes(AClasse, NetXi(Ecole(), AClasse), Comparateurs.get()));
    if (!importateur) throw Exception(u"Pas d'importateur pour " + AClasse);
    return importateur;
  }

  // The grade-book article handed to its table's importer, as the import does.
  IPtr<IResultat> Importer(const Chaine& AClasse, uint32_t ANumeroCarnet) {
    return ImporterArticle(*Importateur(AClasse), Carnet(), AClasse, ANumeroCarnet, Translateur);
  }

  // The kept record of a deleted grade-book assessment.
  IPtr<IResultat> Supprimer(const TypeDevoir& AGarde) {
    return SupprimerArticle(*Importateur(u"TXiDevoir"), Carnet(), u"TXiDevoir", &AGarde);
  }

  bool ACorrespondance(const Chaine& AClasse, uint32_t ANumeroCarnet) const {
    uint32_t numero = 0;
    return Translateur.TrouverCorrespondance(AClasse, ANumeroCarnet, numero);
  }
  uint32_t Correspondance(const Chaine& AClasse, uint32_t ANumeroCarnet) const {
    return CorrespondanceDe(Translateur, AClasse, ANumeroCarnet);
  }

  TypeDevoir DevoirDe(TBaseXi& ABase, uint32_t ANumero) const {
    TypeDevoir devoir;
    TableDe<TypeDevoir>(ABase, u"TXiDevoir").LireArticle(ANumero, devoir);
    return devoir;
  }
  int32_t NbLiens(uint32_t ADevoirEcole) const {
    return Ecole().XiRelationDevoirService()->NumerosRelationsDeDevoir(ADevoirEcole).Count();
  }
  int32_t NbNotes(uint32_t ADevoirEcole) const {
    return Ecole().XiNoteDEleve()->NumerosNotesDeDevoir(ADevoirEcole).Count();
  }

  // The marks of the period closed (or opened) for the class in the school.
  void Cloturer(uint32_t APeriode, bool ACloturee = true) {
    auto& liens = TableDe<TypeRelationPeriodeNotationClasse>(Ecole(), u"TXiRelationPeriodeNotationClasse");
    const uint32_t lien = Ecole().XiRelationPeriodeNotationClasse()->NumeroRelation(ClasseEcole, APeriode);
    if (lien == 0) throw Exception(u"La classe n'a pas la période " + IntToStr(APeriode));
    Changer<TypeRelationPeriodeNotationClasse>(
        liens, lien, [&](TypeRelationPeriodeNotationClasse& ALien) { ALien.NoteCloturee = ACloturee; });
  }

  // Another period of the class than the link's.
  uint32_t AutrePeriode() const {
    auto& liens = TableDe<TypeRelationPeriodeNotationClasse>(Ecole(), u"TXiRelationPeriodeNotationClasse");
    TDynArray<uint32_t> numeros;
    liens.GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length(); ++i) {
      const TypeRelationPeriodeNotationClasse& lien = RecordDe(liens, numeros[i]);
      if (lien.NumeroClasse == ClasseEcole && lien.NumeroPeriodeNotation != 0 && lien.NumeroPeriodeNotation != Periode)
        return lien.NumeroPeriodeNotation;
    }
    throw Exception(u"La classe n'a qu'une période");
  }

  // A teacher of the grade book other than the owner, who does not teach
  // the service.
  uint32_t AutreProfesseurCarnet() const {
    TDynArray<uint32_t> numeros;
    Table(Carnet(), u"TXiProfesseur")->GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length(); ++i) {
      const uint32_t ecole =
          NumeroDeMemeIdent(*Table(Ecole(), u"TXiProfesseur"), *Table(Carnet(), u"TXiProfesseur"), numeros[i]);
      if (numeros[i] != ProprietaireCarnet && ecole != 0 &&
          !Ecole().XiService()->NumerosProfesseursDeService(ServiceEcole).Contient(ecole))
        return numeros[i];
    }
    throw Exception(u"Le carnet n'a qu'un professeur");
  }

  // A new grade-book assessment of the service, dated as the scenario's,
  // created half a day after it.
  uint32_t NouveauDevoirCarnet(bool AModifie, TypeNote ACoefficient = Type_Note::ConstruireNote(3, 0)) {
    const TypeDevoir modele = DevoirDe(Carnet(), DevoirCarnet);
    return AjouterDepuisDefauts<TypeDevoir>(TableDe<TypeDevoir>(Carnet(), u"TXiDevoir"), [&](TypeDevoir& ADevoir) {
      ADevoir.NumeroService = ServiceCarnet;
      ADevoir.DateDevoir = modele.DateDevoir;
      ADevoir.DateCreation = modele.DateCreation + 0.5;
      ADevoir.Coefficient = ACoefficient;
      ADevoir.Bareme = modele.Bareme;
      ADevoir.NatureDevoir = u"Devoir du carnet";
      ADevoir.ModificationClient = AModifie;
    });
  }

  // The grade book's assessment changed by the teacher (flagged) or not.
  void ChangerDevoirCarnet(bool AModifie, const std::function<void(TypeDevoir&)>& AChangement = nullptr) {
    Changer<TypeDevoir>(TableDe<TypeDevoir>(Carnet(), u"TXiDevoir"), DevoirCarnet, [&](TypeDevoir& ADevoir) {
      ADevoir.Coefficient = Type_Note::ConstruireNote(2, 0);
      ADevoir.ModificationClient = AModifie;
      if (AChangement) AChangement(ADevoir);
    });
  }

  // A new grade-book assessment imported (created in the school), with a
  // new link of the service in the given periods: the link's number.
  uint32_t NouveauLienCarnet(uint32_t APrincipale, uint32_t ASecondaire) {
    const uint32_t devoir = NouveauDevoirCarnet(true);
    const IPtr<IResultat> resultat = Importer(u"TXiDevoir", devoir);
    if (resultat || Correspondance(u"TXiDevoir", devoir) == 0)
      throw Exception(u"Devoir du carnet non créé : " + (resultat ? resultat->GetMessage() : Chaine()));
    return AjouterDepuisDefauts<TypeRelationDevoirService>(
        TableDe<TypeRelationDevoirService>(Carnet(), u"TXiRelationDevoirService"),
        [&](TypeRelationDevoirService& ALien) {
          ALien.NumeroDevoir = devoir;
          ALien.NumeroService = ServiceCarnet;
          ALien.NumeroPeriodeNotationPrincipale = APrincipale;
          ALien.NumeroPeriodeNotationSecondaire = ASecondaire;
        });
  }

  uint32_t DevoirDuLienCarnet(uint32_t ALienCarnet) const {
    return RecordDe(TableDe<TypeRelationDevoirService>(Carnet(), u"TXiRelationDevoirService"), ALienCarnet)
        .NumeroDevoir;
  }
};

// ---- The importers of these tables

TEST(ImportateursDevoirsNotes, UnImportateurParTable) {
  BaseScolaireVerifieeEssai::TBaseScolaireVerifiee base;
  const std::vector<std::pair<const char16_t*, std::string>> attendus = {
      {u"TXiDevoir", "TImportTessarinDevoir"},
      {u"TXiRelationDevoirService", "TImportTessarinRelationDevoirService"},
      {u"TXiNoteDEleve", "TImportTessarinNoteDEleve"},
      {u"TXiRelationCoursRessource", "TImportTessarinRelationCoursRessource"},
  };
  ASSERT_EQ(ClassesTablesImportDevoirsNotes().size(), attendus.size());
  for (const auto& [classe, nom] : attendus) {
    const std::unique_ptr<TImportTessarinTable> importateur(
        CreerImportateurDevoirsNotes(classe, NetXi(base.Base(), classe), nullptr));
    ASSERT_TRUE(importateur) << Texte(classe);
    EXPECT_EQ(Texte(importateur->ClassName()), nom);
    EXPECT_EQ(Texte(importateur->NomClasseTableDest()), Texte(classe));
  }
  for (const char16_t* autre : {u"TXiNiveau", u"TXiService", u"TXiAppreciation"})
    EXPECT_EQ(CreerImportateurDevoirsNotes(autre, NetXi(base.Base(), u"TXiNiveau"), nullptr), nullptr) << Texte(autre);
}

// ---- Cases of the four importers: one grade-book article imported

struct CasImport {
  const char* nom;
  const char16_t* classe;
  // Prepares the bases; answers the grade-book article to import.
  std::function<uint32_t(TScenario&)> preparer;
  // The result expected (Decrire's form).
  std::string resultat;
  std::function<void(TScenario&, uint32_t)> verifier;
};

// The scenario's school assessment as it was, links and marks included.
void DevoirEcoleIntact(TScenario& AS, int32_t ANbLiens, int32_t ANbNotes, TypeNote ACoefficient) {
  ASSERT_TRUE(AS.Ecole().XiDevoir()->ArticleExiste(AS.DevoirEcole));
  EXPECT_EQ(AS.DevoirDe(AS.Ecole(), AS.DevoirEcole).Coefficient, ACoefficient);
  EXPECT_EQ(AS.NbLiens(AS.DevoirEcole), ANbLiens);
  EXPECT_EQ(AS.NbNotes(AS.DevoirEcole), ANbNotes);
}

// What a case remembers of the school before it runs.
struct TAvant {
  int32_t NbDevoirs = 0, NbNotes = 0, NbLiens = 0;
  TypeNote Coefficient = 0;
  // The school assessment as the import's messages name it: "Devoir du
  // <date> (<nature>)".
  std::string Devoir;
  // The label of the school service's subject.
  std::string Matiere;
  // A number a case puts aside for its checks and its expected texts.
  uint32_t Nombre = 0;
};
TAvant Avant(TScenario& AS) {
  TAvant avant;
  avant.NbDevoirs = static_cast<int32_t>(AS.Ecole().XiDevoir()->NbArticles());
  avant.NbNotes = AS.NbNotes(AS.DevoirEcole);
  avant.NbLiens = AS.NbLiens(AS.DevoirEcole);
  const TypeDevoir devoir = AS.DevoirDe(AS.Ecole(), AS.DevoirEcole);
  avant.Coefficient = devoir.Coefficient;
  avant.Devoir = "Devoir du " + Texte(DateToStr(devoir.DateDevoir)) + " (" + Texte(devoir.NatureDevoir) + ")";
  avant.Matiere = Texte(
      RecordDe(*AS.Ecole().XiMatiere(), RecordDe(*AS.Ecole().XiService(), AS.ServiceEcole).NumeroMatiere).Libelle);
  return avant;
}
TAvant& Memorise() {
  static TAvant avant;
  return avant;
}

void RienNeChange(TScenario& AS, uint32_t ANumero) {
  const TAvant& avant = Memorise();
  EXPECT_FALSE(AS.ACorrespondance(u"TXiDevoir", ANumero));
  EXPECT_EQ(static_cast<int32_t>(AS.Ecole().XiDevoir()->NbArticles()), avant.NbDevoirs);
  DevoirEcoleIntact(AS, avant.NbLiens, avant.NbNotes, avant.Coefficient);
}

// The school's assessment of that GUID, 0 when none.
uint32_t DevoirDeGuid(TScenario& AS, const TGUID& AGuid) {
  TypeDevoir cle{};
  cle.IdentifiantGUID = AGuid;
  return AS.Ecole().XiDevoir()->FIndexIdentifiantGUID->NumeroPremierEgal(cle, 1);
}

// Another teacher's assessment of the school, of a service that is neither
// the scenario's service nor its parent nor one of its sub-services.
uint32_t DevoirDUnAutreProfesseur(TScenario& AS) {
  TXiDevoir& devoirs = *AS.Ecole().XiDevoir();
  TXiService& services = *AS.Ecole().XiService();
  TDynArray<uint32_t> numeros;
  devoirs.GetNumerosArticles(numeros);
  for (int32_t i = 0; i < numeros.Length(); ++i) {
    const uint32_t service = RecordDe(devoirs, numeros[i]).NumeroService;
    if (service != AS.ServiceEcole && services.NumeroServicePere(service) != AS.ServiceEcole &&
        !services.NumerosProfesseursDeService(service).Contient(AS.ProprietaireEcole) && AS.NbNotes(numeros[i]) > 0)
      return numeros[i];
  }
  throw Exception(u"Aucun devoir d'un autre professeur");
}

Chaine LibelleMatiereEcole(TScenario& AS) {
  return RecordDe(*AS.Ecole().XiMatiere(), RecordDe(*AS.Ecole().XiService(), AS.ServiceEcole).NumeroMatiere).Libelle;
}

// A sub-service of the school service, of a new sub-subject of that label,
// which takes the service's assessments.
void CreerSousServiceEcole(TScenario& AS, const Chaine& ALibelle) {
  const TypeService service = RecordDe(*AS.Ecole().XiService(), AS.ServiceEcole);
  IPtr<IServiceSousMatiere> sousMatieres;
  ServiceTrv_SousMatiere::ServiceSousMatiere(AS.Ecole().Services(), sousMatieres);
  uint32_t sousMatiere = 0;
  sousMatieres->Creer(service.NumeroMatiere, ALibelle, sousMatiere);
  IPtr<IServiceService> services;
  ServiceTrv_Service::ServiceService(AS.Ecole().Services(), services);
  uint32_t sousService = 0;
  services->CreerSousService(AS.ServiceEcole, sousMatiere, 256, true, false, service.NumeroProfesseur, sousService);
  if (sousService == 0) throw Exception(u"Sous-service non créé");
}

// The school's assessments of the service and of its sub-services taken
// out with their links and marks, below the services.
void RetirerDevoirsEcoleDuService(TScenario& AS) {
  TXiService& services = *AS.Ecole().XiService();
  TXiDevoir& devoirs = *AS.Ecole().XiDevoir();
  TypeEnsembleCardinal arbre = services.NumerosSousServices(AS.ServiceEcole);
  arbre.Ajouter(AS.ServiceEcole);
  TDynArray<uint32_t> numeros;
  devoirs.GetNumerosArticles(numeros);
  for (int32_t i = 0; i < numeros.Length(); ++i) {
    if (!arbre.Contient(RecordDe(devoirs, numeros[i]).NumeroService)) continue;
    for (const uint32_t note : AS.Ecole().XiNoteDEleve()->NumerosNotesDeDevoir(numeros[i]).VersTableau())
      Retirer(*AS.Ecole().XiNoteDEleve(), note);
    for (const uint32_t lien : AS.Ecole().XiRelationDevoirService()->NumerosRelationsDeDevoir(numeros[i]).VersTableau())
      Retirer(*AS.Ecole().XiRelationDevoirService(), lien);
    Retirer(devoirs, numeros[i]);
  }
}

// The new link went to the school service's sub-service of that label,
// and its assessment with it.
void VerifierRattacheAuSousService(TScenario& AS, uint32_t ALienCarnet, const Chaine& ALibelle) {
  const uint32_t lien = AS.Correspondance(u"TXiRelationDevoirService", ALienCarnet);
  ASSERT_NE(lien, 0U);
  const uint32_t rattachement = RecordDe(*AS.Ecole().XiRelationDevoirService(), lien).NumeroService;
  const TypeService& sousService = RecordDe(*AS.Ecole().XiService(), rattachement);
  EXPECT_EQ(sousService.GenreService, GS_SousMatiere);
  EXPECT_EQ(AS.Ecole().XiService()->NumeroServicePere(rattachement), AS.ServiceEcole);
  EXPECT_EQ(Texte(RecordDe(*AS.Ecole().XiSousMatiere(), sousService.NumeroMatiere).Libelle), Texte(ALibelle));
  EXPECT_EQ(AS.DevoirDe(AS.Ecole(), AS.Correspondance(u"TXiDevoir", AS.DevoirDuLienCarnet(ALienCarnet))).NumeroService,
            rattachement);
}

const std::vector<CasImport>& Cas() {
  static const std::vector<CasImport> cas = {
      // ---- Assessments
      {"nouveau devoir du proprietaire cree sur le service traduit, marque modifie", u"TXiDevoir",
       [](TScenario& s) { return s.NouveauDevoirCarnet(false); }, "",
       [](TScenario& s, uint32_t n) {
         const uint32_t cree = s.Correspondance(u"TXiDevoir", n);
         ASSERT_NE(cree, 0U);
         const TypeDevoir devoir = s.DevoirDe(s.Ecole(), cree);
         const TypeDevoir carnet = s.DevoirDe(s.Carnet(), n);
         EXPECT_EQ(devoir.NumeroService, s.ServiceEcole);
         EXPECT_TRUE(devoir.ModificationClient);
         EXPECT_TRUE(devoir.IdentifiantGUID == carnet.IdentifiantGUID);
         EXPECT_EQ(devoir.Coefficient, Type_Note::ConstruireNote(3, 0));
         EXPECT_EQ(Texte(devoir.NatureDevoir), "Devoir du carnet");
         EXPECT_EQ(devoir.DateCreation, carnet.DateCreation);
       }},
      {"devoir modifie dans le carnet: celui de l'ecole remplace, ses notes supprimees signalees", u"TXiDevoir",
       [](TScenario& s) {
         s.ChangerDevoirCarnet(true);
         return s.DevoirCarnet;
       },
       "%devoir% remplacé par celui du carnet : %notes% note(s) de l'établissement supprimée(s)",
       [](TScenario& s, uint32_t n) {
         const uint32_t cree = s.Correspondance(u"TXiDevoir", n);
         ASSERT_NE(cree, 0U);
         const TypeDevoir devoir = s.DevoirDe(s.Ecole(), cree);
         EXPECT_EQ(devoir.Coefficient, Type_Note::ConstruireNote(2, 0));
         EXPECT_TRUE(devoir.IdentifiantGUID == s.DevoirDe(s.Carnet(), n).IdentifiantGUID);
         // Created afresh: its links and marks come with the next tables.
         EXPECT_EQ(s.NbLiens(cree), 0);
         EXPECT_EQ(s.NbNotes(cree), 0);
         EXPECT_FALSE(s.Ecole().XiRelationDevoirService()->ArticleExiste(s.LienEcole));
         EXPECT_EQ(static_cast<int32_t>(s.Ecole().XiDevoir()->NbArticles()), Memorise().NbDevoirs);
       }},
      {"devoir non modifie present a l'ecole: rien, ni ses notes", u"TXiDevoir",
       [](TScenario& s) {
         s.ChangerDevoirCarnet(false);
         return s.DevoirCarnet;
       },
       "",
       [](TScenario& s, uint32_t n) {
         RienNeChange(s, n);
         // Its grade-book marks, changed, find no assessment and leave the
         // school's alone.
         std::vector<TypeNote> notesEcole;
         for (const uint32_t note : s.Ecole().XiNoteDEleve()->NumerosNotesDeDevoir(s.DevoirEcole).VersTableau())
           notesEcole.push_back(RecordDe(*s.Ecole().XiNoteDEleve(), note).Note);
         auto& notesCarnet = TableDe<TypeNoteDEleve>(s.Carnet(), u"TXiNoteDEleve");
         for (const uint32_t note : s.Carnet().XiNoteDEleve()->NumerosNotesDeDevoir(n).VersTableau()) {
           Changer<TypeNoteDEleve>(notesCarnet, note, [](TypeNoteDEleve& ANote) { ANote.Note = 0x0500; });
           EXPECT_EQ(Decrire(s.Importer(u"TXiNoteDEleve", note)), "");
           EXPECT_FALSE(s.ACorrespondance(u"TXiNoteDEleve", note));
         }
         std::vector<TypeNote> apres;
         for (const uint32_t note : s.Ecole().XiNoteDEleve()->NumerosNotesDeDevoir(s.DevoirEcole).VersTableau())
           apres.push_back(RecordDe(*s.Ecole().XiNoteDEleve(), note).Note);
         EXPECT_EQ(apres, notesEcole);
       }},
      {"devoir modifie dont la notation est cloturee a l'ecole: pas remplace, signale", u"TXiDevoir",
       [](TScenario& s) {
         s.Cloturer(s.Periode);
         s.ChangerDevoirCarnet(true);
         return s.DevoirCarnet;
       },
       "%devoir% à la notation close dans l'établissement : la version du carnet n'est pas importée", &RienNeChange},
      {"devoir verrouille a l'ecole, modifie dans le carnet: ni remplace ni deverrouille, signale", u"TXiDevoir",
       [](TScenario& s) {
         Changer<TypeDevoir>(TableDe<TypeDevoir>(s.Ecole(), u"TXiDevoir"), s.DevoirEcole,
                             [](TypeDevoir& ADevoir) { ADevoir.Verrouille = true; });
         s.ChangerDevoirCarnet(true);
         return s.DevoirCarnet;
       },
       "%devoir% verrouillé dans l'établissement : le carnet ne le remplace ni ne le supprime",
       [](TScenario& s, uint32_t n) {
         RienNeChange(s, n);
         EXPECT_TRUE(s.DevoirDe(s.Ecole(), s.DevoirEcole).Verrouille);
       }},
      {"devoir modifie d'un service que le proprietaire n'enseigne pas: rien", u"TXiDevoir",
       [](TScenario& s) {
         DefinirProprietaire(s.Carnet(), s.AutreProfesseurCarnet());
         s.ChangerDevoirCarnet(true);
         return s.DevoirCarnet;
       },
       "", &RienNeChange},
      {"nouveau devoir d'un service sans correspondance: rien", u"TXiDevoir",
       [](TScenario& s) {
         s.Translateur.RetirerCorrespondance(u"TXiService", s.ServiceCarnet);
         return s.NouveauDevoirCarnet(true);
       },
       "", &RienNeChange},
      {"autre GUID, meme instant de creation, meme service: pris pour lui et remplace", u"TXiDevoir",
       [](TScenario& s) {
         s.ChangerDevoirCarnet(true,
                               [](TypeDevoir& ADevoir) { ADevoir.IdentifiantGUID = TMKFactoryGUID::CreateTGUID(); });
         return s.DevoirCarnet;
       },
       "%devoir% remplacé par celui du carnet : %notes% note(s) de l'établissement supprimée(s)",
       [](TScenario& s, uint32_t n) {
         const uint32_t cree = s.Correspondance(u"TXiDevoir", n);
         ASSERT_NE(cree, 0U);
         EXPECT_TRUE(s.DevoirDe(s.Ecole(), cree).IdentifiantGUID == s.DevoirDe(s.Carnet(), n).IdentifiantGUID);
         EXPECT_EQ(s.DevoirDe(s.Ecole(), cree).Coefficient, Type_Note::ConstruireNote(2, 0));
         EXPECT_EQ(static_cast<int32_t>(s.Ecole().XiDevoir()->NbArticles()), Memorise().NbDevoirs);
       }},
      {"meme instant de creation qu'un devoir d'un autre professeur: celui-ci n'est pas remplace", u"TXiDevoir",
       [](TScenario& s) {
         const uint32_t autre = DevoirDUnAutreProfesseur(s);
         const TDateTime instant = s.DevoirDe(s.Ecole(), autre).DateCreation;
         const uint32_t nouveau = s.NouveauDevoirCarnet(true);
         Changer<TypeDevoir>(TableDe<TypeDevoir>(s.Carnet(), u"TXiDevoir"), nouveau,
                             [&](TypeDevoir& ADevoir) { ADevoir.DateCreation = instant; });
         Memorise().NbNotes = s.NbNotes(autre);
         Memorise().NbLiens = s.NbLiens(autre);
         Memorise().Nombre = autre;
         return nouveau;
       },
       "",
       [](TScenario& s, uint32_t n) {
         const uint32_t autre = Memorise().Nombre;
         ASSERT_TRUE(s.Ecole().XiDevoir()->ArticleExiste(autre));
         EXPECT_EQ(s.NbNotes(autre), Memorise().NbNotes);
         EXPECT_EQ(s.NbLiens(autre), Memorise().NbLiens);
         const uint32_t cree = s.Correspondance(u"TXiDevoir", n);
         ASSERT_NE(cree, 0U);
         EXPECT_NE(cree, autre);
         EXPECT_EQ(s.DevoirDe(s.Ecole(), cree).NumeroService, s.ServiceEcole);
         EXPECT_EQ(static_cast<int32_t>(s.Ecole().XiDevoir()->NbArticles()), Memorise().NbDevoirs + 1);
       }},
      {"proprietaire absent du carnet: l'erreur de sa recherche, rien d'autre", u"TXiDevoir",
       [](TScenario& s) {
         DefinirProprietaire(s.Carnet(), 0);
         s.ChangerDevoirCarnet(true);
         return s.DevoirCarnet;
       },
       "!Professeur propriétaire non trouvé dans la base Tessarin", &RienNeChange},

      // ---- Links of the assessments with the services
      {"nouveau lien d'un devoir cree: ses periodes traduites, le service du devoir", u"TXiRelationDevoirService",
       [](TScenario& s) { return s.NouveauLienCarnet(s.Periode, 0); }, "",
       [](TScenario& s, uint32_t n) {
         const uint32_t lien = s.Correspondance(u"TXiRelationDevoirService", n);
         ASSERT_NE(lien, 0U);
         const TypeRelationDevoirService& cree = RecordDe(*s.Ecole().XiRelationDevoirService(), lien);
         const uint32_t devoir = s.Correspondance(u"TXiDevoir", s.DevoirDuLienCarnet(n));
         EXPECT_EQ(cree.NumeroDevoir, devoir);
         EXPECT_EQ(cree.NumeroService, s.ServiceEcole);
         EXPECT_EQ(cree.NumeroPeriodeNotationPrincipale, s.Periode);
         EXPECT_EQ(cree.NumeroPeriodeNotationSecondaire, 0U);
         EXPECT_EQ(s.DevoirDe(s.Ecole(), devoir).NumeroService, s.ServiceEcole);
       }},
      {"nouveau lien, principale cloturee et secondaire ouverte: la secondaire devient principale",
       u"TXiRelationDevoirService",
       [](TScenario& s) {
         const uint32_t lien = s.NouveauLienCarnet(s.Periode, s.AutrePeriode());
         s.Cloturer(s.Periode);
         return lien;
       },
       "",
       [](TScenario& s, uint32_t n) {
         const uint32_t lien = s.Correspondance(u"TXiRelationDevoirService", n);
         ASSERT_NE(lien, 0U);
         const TypeRelationDevoirService& cree = RecordDe(*s.Ecole().XiRelationDevoirService(), lien);
         EXPECT_EQ(cree.NumeroPeriodeNotationPrincipale, s.AutrePeriode());
         EXPECT_EQ(cree.NumeroPeriodeNotationSecondaire, 0U);
       }},
      {"nouveau lien, principale ouverte et secondaire cloturee: sans secondaire", u"TXiRelationDevoirService",
       [](TScenario& s) {
         const uint32_t lien = s.NouveauLienCarnet(s.Periode, s.AutrePeriode());
         s.Cloturer(s.AutrePeriode());
         return lien;
       },
       "",
       [](TScenario& s, uint32_t n) {
         const uint32_t lien = s.Correspondance(u"TXiRelationDevoirService", n);
         ASSERT_NE(lien, 0U);
         const TypeRelationDevoirService& cree = RecordDe(*s.Ecole().XiRelationDevoirService(), lien);
         EXPECT_EQ(cree.NumeroPeriodeNotationPrincipale, s.Periode);
         EXPECT_EQ(cree.NumeroPeriodeNotationSecondaire, 0U);
       }},
      {"nouveau lien dans une periode cloturee seulement: le devoir cree est supprime, ses notes n'entreront pas",
       u"TXiRelationDevoirService",
       [](TScenario& s) {
         const uint32_t lien = s.NouveauLienCarnet(s.Periode, 0);
         s.Cloturer(s.Periode);
         Memorise().NbDevoirs = static_cast<int32_t>(s.Ecole().XiDevoir()->NbArticles());
         return lien;
       },
       "",
       [](TScenario& s, uint32_t n) {
         // Its correspondence is 0: none.
         EXPECT_FALSE(s.ACorrespondance(u"TXiRelationDevoirService", n));
         EXPECT_FALSE(s.ACorrespondance(u"TXiDevoir", s.DevoirDuLienCarnet(n)));
         EXPECT_EQ(static_cast<int32_t>(s.Ecole().XiDevoir()->NbArticles()), Memorise().NbDevoirs - 1);
       }},
      {"periode hors du genre de notation de la classe: l'alerte, sans erreur", u"TXiRelationDevoirService",
       [](TScenario& s) {
         Changer<TypeClasse>(TableDe<TypeClasse>(s.Ecole(), u"TXiClasse"), s.ClasseEcole,
                             [](TypeClasse& AClasse) { AClasse.GenreNotation = TypeGenreNotation::Trimestrielle; });
         const uint32_t semestre = s.Ecole().XiPeriodeNotation()->NumeroPeriodePredefinie(pnSemestre1);
         Memorise().Nombre = semestre;
         return s.NouveauLienCarnet(s.DeMemeIdent(u"TXiPeriodeNotation", semestre), 0);
       },
       "{Alerte : Incohérence des genres notations de la classe : GenreNotation Trimestrielle, NumeroPeriode = #}",
       [](TScenario& s, uint32_t n) { EXPECT_NE(s.Correspondance(u"TXiRelationDevoirService", n), 0U); }},
      {"nouveau lien d'un service a sous-services: rattache a son sous-service du libelle de sa matiere",
       u"TXiRelationDevoirService",
       [](TScenario& s) {
         // The school service's assessments are on its sub-service of the
         // subject's own label (a service with sub-services keeps none).
         CreerSousServiceEcole(s, LibelleMatiereEcole(s));
         Memorise().NbLiens = static_cast<int32_t>(s.Ecole().XiSousMatiere()->NbArticles());
         return s.NouveauLienCarnet(s.Periode, 0);
       },
       "",
       [](TScenario& s, uint32_t n) {
         VerifierRattacheAuSousService(s, n, LibelleMatiereEcole(s));
         EXPECT_EQ(static_cast<int32_t>(s.Ecole().XiSousMatiere()->NbArticles()), Memorise().NbLiens);
       }},
      {"nouveau lien d'un service a sous-services sans devoir ouvert: le sous-service du libelle de sa matiere cree",
       u"TXiRelationDevoirService",
       [](TScenario& s) {
         CreerSousServiceEcole(s, u"Oral de l'essai");
         RetirerDevoirsEcoleDuService(s);
         Memorise().NbLiens = static_cast<int32_t>(s.Ecole().XiSousMatiere()->NbArticles());
         return s.NouveauLienCarnet(s.Periode, 0);
       },
       "",
       [](TScenario& s, uint32_t n) {
         VerifierRattacheAuSousService(s, n, LibelleMatiereEcole(s));
         // Its sub-subject was made for it.
         EXPECT_EQ(static_cast<int32_t>(s.Ecole().XiSousMatiere()->NbArticles()), Memorise().NbLiens + 1);
       }},
      {"nouveau lien d'un service a sous-services d'un autre libelle, aux devoirs ouverts: rattache au service, "
       "aucune sous-matiere laissee, signale",
       u"TXiRelationDevoirService",
       [](TScenario& s) {
         CreerSousServiceEcole(s, u"Oral de l'essai");
         const uint32_t lien = s.NouveauLienCarnet(s.Periode, 0);
         Memorise().NbLiens = static_cast<int32_t>(s.Ecole().XiSousMatiere()->NbArticles());
         Memorise().Nombre = s.ServiceEcole;
         return lien;
       },
       "Alerte : le sous-service %matiere% du service numéro # n'a pas pu être créé, ses devoirs ouverts y restant : "
       "le lien reste sur le service",
       [](TScenario& s, uint32_t n) {
         const uint32_t lien = s.Correspondance(u"TXiRelationDevoirService", n);
         ASSERT_NE(lien, 0U);
         EXPECT_EQ(RecordDe(*s.Ecole().XiRelationDevoirService(), lien).NumeroService, s.ServiceEcole);
         // The sub-subject of the subject's label, made for the refused
         // sub-service, went with it.
         EXPECT_EQ(static_cast<int32_t>(s.Ecole().XiSousMatiere()->NbArticles()), Memorise().NbLiens);
         EXPECT_EQ(TSousMatiere::GetArticleNumero(RecordDe(*s.Ecole().XiService(), s.ServiceEcole).NumeroMatiere,
                                                  LibelleMatiereEcole(s)),
                   0U);
       }},
      {"lien existant d'un devoir traduit: ses periodes modifiees", u"TXiRelationDevoirService",
       [](TScenario& s) {
         s.Translateur.AjouterCorrespondance(u"TXiDevoir", s.DevoirCarnet, s.DevoirEcole);
         Changer<TypeRelationDevoirService>(
             TableDe<TypeRelationDevoirService>(s.Carnet(), u"TXiRelationDevoirService"), s.LienCarnet,
             [&](TypeRelationDevoirService& ALien) { ALien.NumeroPeriodeNotationSecondaire = s.AutrePeriode(); });
         return s.LienCarnet;
       },
       "",
       [](TScenario& s, uint32_t n) {
         EXPECT_EQ(s.Correspondance(u"TXiRelationDevoirService", n), s.LienEcole);
         const TypeRelationDevoirService& lien = RecordDe(*s.Ecole().XiRelationDevoirService(), s.LienEcole);
         EXPECT_EQ(lien.NumeroPeriodeNotationPrincipale, s.Periode);
         EXPECT_EQ(lien.NumeroPeriodeNotationSecondaire, s.AutrePeriode());
       }},
      {"lien existant dont une periode est cloturee: ni modifie ni de correspondance", u"TXiRelationDevoirService",
       [](TScenario& s) {
         s.Translateur.AjouterCorrespondance(u"TXiDevoir", s.DevoirCarnet, s.DevoirEcole);
         s.Cloturer(s.Periode);
         Changer<TypeRelationDevoirService>(
             TableDe<TypeRelationDevoirService>(s.Carnet(), u"TXiRelationDevoirService"), s.LienCarnet,
             [&](TypeRelationDevoirService& ALien) { ALien.NumeroPeriodeNotationSecondaire = s.AutrePeriode(); });
         return s.LienCarnet;
       },
       "",
       [](TScenario& s, uint32_t n) {
         EXPECT_FALSE(s.ACorrespondance(u"TXiRelationDevoirService", n));
         EXPECT_EQ(RecordDe(*s.Ecole().XiRelationDevoirService(), s.LienEcole).NumeroPeriodeNotationSecondaire, 0U);
       }},
      {"lien d'un devoir sans correspondance: rien", u"TXiRelationDevoirService",
       [](TScenario& s) {
         Memorise().NbLiens = static_cast<int32_t>(s.Ecole().XiRelationDevoirService()->NbArticles());
         return s.LienCarnet;
       },
       "",
       [](TScenario& s, uint32_t n) {
         EXPECT_FALSE(s.ACorrespondance(u"TXiRelationDevoirService", n));
         EXPECT_EQ(static_cast<int32_t>(s.Ecole().XiRelationDevoirService()->NbArticles()), Memorise().NbLiens);
       }},

      // ---- Pupils' marks
      {"note d'un devoir cree: creee pour l'eleve traduit", u"TXiNoteDEleve",
       [](TScenario& s) {
         const uint32_t lien = s.NouveauLienCarnet(s.Periode, 0);
         if (s.Importer(u"TXiRelationDevoirService", lien)) throw Exception(u"Lien non importé");
         const uint32_t eleve = RecordDe(*s.Carnet().XiNoteDEleve(),
                                         s.Carnet().XiNoteDEleve()->NumerosNotesDeDevoir(s.DevoirCarnet).Element(0))
                                    .NumeroEleve;
         return AjouterDepuisDefauts<TypeNoteDEleve>(TableDe<TypeNoteDEleve>(s.Carnet(), u"TXiNoteDEleve"),
                                                     [&](TypeNoteDEleve& ANote) {
                                                       ANote.NumeroDevoir = s.DevoirDuLienCarnet(lien);
                                                       ANote.NumeroEleve = eleve;
                                                       ANote.Note = 0x0C32;
                                                     });
       },
       "",
       [](TScenario& s, uint32_t n) {
         const uint32_t note = s.Correspondance(u"TXiNoteDEleve", n);
         ASSERT_NE(note, 0U);
         const TypeNoteDEleve& creee = RecordDe(*s.Ecole().XiNoteDEleve(), note);
         const TypeNoteDEleve& carnet = RecordDe(*s.Carnet().XiNoteDEleve(), n);
         EXPECT_EQ(creee.Note, 0x0C32);
         EXPECT_EQ(creee.NumeroEleve, s.Correspondance(u"TXiEleve", carnet.NumeroEleve));
         EXPECT_EQ(creee.NumeroDevoir, s.Correspondance(u"TXiDevoir", carnet.NumeroDevoir));
       }},
      {"note d'un eleve en doublon: le message, sans erreur, correspondance 0", u"TXiNoteDEleve",
       [](TScenario& s) {
         const uint32_t lien = s.NouveauLienCarnet(s.Periode, 0);
         if (s.Importer(u"TXiRelationDevoirService", lien)) throw Exception(u"Lien non importé");
         const TypeListeCardinal notes = s.Carnet().XiNoteDEleve()->NumerosNotesDeDevoir(s.DevoirCarnet);
         const uint32_t premier = RecordDe(*s.Carnet().XiNoteDEleve(), notes.Element(0)).NumeroEleve;
         const uint32_t second = RecordDe(*s.Carnet().XiNoteDEleve(), notes.Element(1)).NumeroEleve;
         // The grade book's second pupil is the school's first one.
         s.Translateur.AjouterCorrespondance(u"TXiEleve", second, s.Correspondance(u"TXiEleve", premier));
         Memorise().Nombre = s.Correspondance(u"TXiEleve", premier);
         auto& notesCarnet = TableDe<TypeNoteDEleve>(s.Carnet(), u"TXiNoteDEleve");
         const uint32_t devoir = s.DevoirDuLienCarnet(lien);
         const uint32_t premiere = AjouterDepuisDefauts<TypeNoteDEleve>(notesCarnet, [&](TypeNoteDEleve& ANote) {
           ANote.NumeroDevoir = devoir;
           ANote.NumeroEleve = premier;
           ANote.Note = 0x0A00;
         });
         if (s.Importer(u"TXiNoteDEleve", premiere)) throw Exception(u"Première note non importée");
         return AjouterDepuisDefauts<TypeNoteDEleve>(notesCarnet, [&](TypeNoteDEleve& ANote) {
           ANote.NumeroDevoir = devoir;
           ANote.NumeroEleve = second;
           ANote.Note = 0x0B00;
         });
       },
       "Echec de création de la note de l'élève numéro : #. Cet élève pourrait être en doublon sur la base tessarin",
       [](TScenario& s, uint32_t n) {
         // Its correspondence is 0: none.
         EXPECT_FALSE(s.ACorrespondance(u"TXiNoteDEleve", n));
         EXPECT_EQ(s.NbNotes(s.Correspondance(u"TXiDevoir", RecordDe(*s.Carnet().XiNoteDEleve(), n).NumeroDevoir)), 1);
       }},
      {"note dans une periode cloturee pour la classe: pas creee", u"TXiNoteDEleve",
       [](TScenario& s) {
         const uint32_t lien = s.NouveauLienCarnet(s.Periode, 0);
         if (s.Importer(u"TXiRelationDevoirService", lien)) throw Exception(u"Lien non importé");
         s.Cloturer(s.Periode);
         const uint32_t eleve = RecordDe(*s.Carnet().XiNoteDEleve(),
                                         s.Carnet().XiNoteDEleve()->NumerosNotesDeDevoir(s.DevoirCarnet).Element(0))
                                    .NumeroEleve;
         return AjouterDepuisDefauts<TypeNoteDEleve>(TableDe<TypeNoteDEleve>(s.Carnet(), u"TXiNoteDEleve"),
                                                     [&](TypeNoteDEleve& ANote) {
                                                       ANote.NumeroDevoir = s.DevoirDuLienCarnet(lien);
                                                       ANote.NumeroEleve = eleve;
                                                       ANote.Note = 0x0C00;
                                                     });
       },
       "",
       [](TScenario& s, uint32_t n) {
         EXPECT_FALSE(s.ACorrespondance(u"TXiNoteDEleve", n));
         const uint32_t devoir = s.Correspondance(u"TXiDevoir", RecordDe(*s.Carnet().XiNoteDEleve(), n).NumeroDevoir);
         EXPECT_EQ(s.NbNotes(devoir), 0);
       }},
      {"note d'un devoir que le proprietaire n'enseigne plus: pas creee", u"TXiNoteDEleve",
       [](TScenario& s) {
         const uint32_t lien = s.NouveauLienCarnet(s.Periode, 0);
         if (s.Importer(u"TXiRelationDevoirService", lien)) throw Exception(u"Lien non importé");
         DefinirProprietaire(s.Carnet(), s.AutreProfesseurCarnet());
         const uint32_t eleve = RecordDe(*s.Carnet().XiNoteDEleve(),
                                         s.Carnet().XiNoteDEleve()->NumerosNotesDeDevoir(s.DevoirCarnet).Element(0))
                                    .NumeroEleve;
         return AjouterDepuisDefauts<TypeNoteDEleve>(TableDe<TypeNoteDEleve>(s.Carnet(), u"TXiNoteDEleve"),
                                                     [&](TypeNoteDEleve& ANote) {
                                                       ANote.NumeroDevoir = s.DevoirDuLienCarnet(lien);
                                                       ANote.NumeroEleve = eleve;
                                                     });
       },
       "", [](TScenario& s, uint32_t n) { EXPECT_FALSE(s.ACorrespondance(u"TXiNoteDEleve", n)); }},

      // ---- Links of the courses with their resources
      {"lien de cours sans correspondance du cours: rien de cree", u"TXiRelationCoursRessource",
       [](TScenario& s) {
         Memorise().NbLiens = static_cast<int32_t>(s.Ecole().XiRelationCoursRessource()->NbArticles());
         return BaseScolaireVerifieeEssai::Article(Table(s.Carnet(), u"TXiRelationCoursRessource"));
       },
       "",
       [](TScenario& s, uint32_t n) {
         EXPECT_FALSE(s.ACorrespondance(u"TXiRelationCoursRessource", n));
         EXPECT_EQ(static_cast<int32_t>(s.Ecole().XiRelationCoursRessource()->NbArticles()), Memorise().NbLiens);
       }},
      {"lien de cours a un professeur, cours traduit: le lien de l'ecole", u"TXiRelationCoursRessource",
       [](TScenario& s) {
         EnregistrerCorrespondancesParIdent(s.Bases, s.Translateur, u"TXiCours");
         auto& liens = TableDe<TypeRelationCoursRessource>(s.Carnet(), u"TXiRelationCoursRessource");
         TDynArray<uint32_t> numeros;
         liens.GetNumerosArticles(numeros);
         for (int32_t i = 0; i < numeros.Length(); ++i)
           if (RecordDe(liens, numeros[i]).GenreRessource == TypeGenreRessource::Professeur) return numeros[i];
         throw Exception(u"Aucun lien de cours à un professeur");
       },
       "",
       [](TScenario& s, uint32_t n) {
         EXPECT_EQ(s.Correspondance(u"TXiRelationCoursRessource", n),
                   NumeroDeMemeIdent(*Table(s.Ecole(), u"TXiRelationCoursRessource"),
                                     *Table(s.Carnet(), u"TXiRelationCoursRessource"), n));
       }},
      {"lien de cours a une classe absent de l'ecole: cree", u"TXiRelationCoursRessource",
       [](TScenario& s) {
         EnregistrerCorrespondancesParIdent(s.Bases, s.Translateur, u"TXiCours");
         auto& liens = TableDe<TypeRelationCoursRessource>(s.Carnet(), u"TXiRelationCoursRessource");
         TDynArray<uint32_t> numeros;
         liens.GetNumerosArticles(numeros);
         for (int32_t i = 0; i < numeros.Length(); ++i) {
           if (RecordDe(liens, numeros[i]).GenreRessource != TypeGenreRessource::Classe) continue;
           TXiClientServeur_& ecole = *Table(s.Ecole(), u"TXiRelationCoursRessource");
           const uint32_t numeroEcole = NumeroDeMemeIdent(ecole, liens, numeros[i]);
           if (numeroEcole == 0 || ecole.EstReference(numeroEcole)) continue;
           Retirer(ecole, numeroEcole);
           Memorise().NbLiens = static_cast<int32_t>(ecole.NbArticles());
           return numeros[i];
         }
         throw Exception(u"Aucun lien de cours à une classe");
       },
       "",
       [](TScenario& s, uint32_t n) {
         const uint32_t cree = s.Correspondance(u"TXiRelationCoursRessource", n);
         ASSERT_NE(cree, 0U);
         const TypeRelationCoursRessource& lien = RecordDe(*s.Ecole().XiRelationCoursRessource(), cree);
         const TypeRelationCoursRessource& carnet = RecordDe(*s.Carnet().XiRelationCoursRessource(), n);
         EXPECT_EQ(lien.GenreRessource, TypeGenreRessource::Classe);
         EXPECT_EQ(lien.NumeroCours, s.Correspondance(u"TXiCours", carnet.NumeroCours));
         EXPECT_EQ(lien.NumeroRessource, s.Correspondance(u"TXiClasse", carnet.NumeroRessource));
         EXPECT_EQ(static_cast<int32_t>(s.Ecole().XiRelationCoursRessource()->NbArticles()), Memorise().NbLiens + 1);
       }},
  };
  return cas;
}

// A "#" of an expected result stands for the number the case put aside.
std::string Attendu(const std::string& AModele) {
  std::string texte = AModele;
  const size_t diese = texte.find('#');
  if (diese != std::string::npos) texte.replace(diese, 1, std::to_string(Memorise().Nombre));
  const auto remplacer = [&](const std::string& AMarque, const std::string& AValeur) {
    for (size_t p = texte.find(AMarque); p != std::string::npos; p = texte.find(AMarque, p + AValeur.size()))
      texte.replace(p, AMarque.size(), AValeur);
  };
  remplacer("%devoir%", Memorise().Devoir);
  remplacer("%notes%", std::to_string(Memorise().NbNotes));
  remplacer("%matiere%", Memorise().Matiere);
  return texte;
}

// One test per case, so that the test lots share them out (each case reads
// the generated school twice).
class Imports : public ::testing::TestWithParam<size_t> {};

TEST_P(Imports, DuCas) {
  const CasImport& cas = Cas()[GetParam()];
  SCOPED_TRACE(cas.nom);
  TScenario scenario;
  Memorise() = Avant(scenario);
  const uint32_t numeroCarnet = cas.preparer(scenario);
  ASSERT_NE(numeroCarnet, 0U);
  const IPtr<IResultat> resultat = scenario.Importer(cas.classe, numeroCarnet);
  EXPECT_EQ(Decrire(resultat), Attendu(cas.resultat));
  if (cas.verifier) cas.verifier(scenario, numeroCarnet);
}

INSTANTIATE_TEST_SUITE_P(ImportateursDevoirsNotes, Imports, ::testing::Range<size_t>(0, Cas().size()));

// ---- Cases of the deletion of an assessment the teacher deleted

struct CasSuppression {
  const char* nom;
  // Prepares the bases; answers the kept record of the deleted assessment.
  std::function<TypeDevoir(TScenario&)> preparer;
  std::string resultat;
  std::function<void(TScenario&)> verifier;
};

// A new grade-book service of the owner's subject and class taught by
// another teacher: the school has no service of that key.
uint32_t ServiceCarnetAbsentDeLEcole(TScenario& AS) {
  TypeService service = RecordDe(*AS.Carnet().XiService(), AS.ServiceCarnet);
  service.NumeroProfesseur = AS.AutreProfesseurCarnet();
  service.IdentServicePere = 0;
  service.IdentServiceRattachement = 0;
  return Ajouter(*Table(AS.Carnet(), u"TXiService"), &service);
}

const std::vector<CasSuppression>& CasSuppressions() {
  static const std::vector<CasSuppression> cas = {
      {"devoir du proprietaire: supprime a l'ecole avec ses liens et ses notes, signales",
       [](TScenario& s) { return s.DevoirDe(s.Carnet(), s.DevoirCarnet); },
       "%devoir% supprimé dans l'établissement comme dans le carnet : %notes% note(s) supprimée(s)",
       [](TScenario& s) {
         EXPECT_FALSE(s.Ecole().XiDevoir()->ArticleExiste(s.DevoirEcole));
         EXPECT_EQ(s.NbLiens(s.DevoirEcole), 0);
         EXPECT_EQ(s.NbNotes(s.DevoirEcole), 0);
       }},
      {"un lien en periode cloturee: le devoir et ce lien gardes, les autres liens et les notes ouvertes supprimes",
       [](TScenario& s) {
         // A second link of the school assessment with a service of another
         // class, whose pupils have marks for it.
         TXiService& services = *s.Ecole().XiService();
         TDynArray<uint32_t> numeros;
         services.GetNumerosArticles(numeros);
         uint32_t autre = 0;
         for (int32_t i = 0; i < numeros.Length() && autre == 0; ++i) {
           const TypeService& service = RecordDe(services, numeros[i]);
           if (service.GenreService == GS_Matiere && service.NumeroGroupe == 0 && service.NumeroClasse != 0 &&
               service.NumeroClasse != s.ClasseEcole &&
               s.Ecole().XiRelationDevoirService()->NumerosRelationsDeService(numeros[i]).Count() > 0)
             autre = numeros[i];
         }
         if (autre == 0) throw Exception(u"Aucun service d'une autre classe");
         const uint32_t autreClasse = services.NumeroClasseDeService(autre);
         const TypeRelationDevoirService& lienAutre =
             RecordDe(*s.Ecole().XiRelationDevoirService(),
                      s.Ecole().XiRelationDevoirService()->NumerosRelationsDeService(autre).Element(0));
         const uint32_t periode = lienAutre.NumeroPeriodeNotationPrincipale;
         AjouterDepuisDefauts<TypeRelationDevoirService>(
             TableDe<TypeRelationDevoirService>(s.Ecole(), u"TXiRelationDevoirService"),
             [&](TypeRelationDevoirService& ALien) {
               ALien.NumeroDevoir = s.DevoirEcole;
               ALien.NumeroService = autre;
               ALien.NumeroPeriodeNotationPrincipale = periode;
             });
         const TypeDevoir devoir = s.DevoirDe(s.Ecole(), s.DevoirEcole);
         TypeEnsembleCardinal eleves;
         s.Ecole().RequetesEleve()->ElevesDeClasse(autreClasse, eleves, devoir.DateDevoir, devoir.DateDevoir);
         if (eleves.Count() == 0) throw Exception(u"La classe de l'autre service n'a pas d'élève");
         const uint32_t eleve = eleves.Element(0);
         AjouterDepuisDefauts<TypeNoteDEleve>(TableDe<TypeNoteDEleve>(s.Ecole(), u"TXiNoteDEleve"),
                                              [&](TypeNoteDEleve& ANote) {
                                                ANote.NumeroDevoir = s.DevoirEcole;
                                                ANote.NumeroEleve = eleve;
                                                ANote.Note = 0x0800;
                                              });
         // The teacher's statistics that follow a mark's deletion need a
         // meta-subject for the subject, which the generated school's lack.
         auto& matieres = TableDe<TypeMatiere>(s.Ecole(), u"TXiMatiere");
         const uint32_t metaMatiere = BaseScolaireVerifieeEssai::Article(Table(s.Ecole(), u"TXiMetaMatiere"));
         Changer<TypeMatiere>(matieres, services.NumeroMatiereDeService(s.ServiceEcole),
                              [&](TypeMatiere& AMatiere) { AMatiere.NumeroMetaMatiere = metaMatiere; });
         s.Cloturer(s.Periode);
         Memorise().NbDevoirs = static_cast<int32_t>(s.Ecole().XiDevoir()->NbArticles());
         return s.DevoirDe(s.Carnet(), s.DevoirCarnet);
       },
       "%devoir% gardé dans l'établissement pour ses périodes closes : 1 note(s) supprimée(s)",
       [](TScenario& s) {
         ASSERT_TRUE(s.Ecole().XiDevoir()->ArticleExiste(s.DevoirEcole));
         EXPECT_EQ(s.NbLiens(s.DevoirEcole), 1);
         EXPECT_TRUE(s.Ecole().XiRelationDevoirService()->ArticleExiste(s.LienEcole));
         // The marks of the closed class stay, the other class's went.
         EXPECT_EQ(s.NbNotes(s.DevoirEcole), Memorise().NbNotes);
         EXPECT_EQ(static_cast<int32_t>(s.Ecole().XiDevoir()->NbArticles()), Memorise().NbDevoirs);
       }},
      {"devoir verrouille a l'ecole: garde avec ses liens et ses notes, signale",
       [](TScenario& s) {
         Changer<TypeDevoir>(TableDe<TypeDevoir>(s.Ecole(), u"TXiDevoir"), s.DevoirEcole,
                             [](TypeDevoir& ADevoir) { ADevoir.Verrouille = true; });
         return s.DevoirDe(s.Carnet(), s.DevoirCarnet);
       },
       "%devoir% verrouillé dans l'établissement : le carnet ne le remplace ni ne le supprime",
       [](TScenario& s) {
         DevoirEcoleIntact(s, Memorise().NbLiens, Memorise().NbNotes, Memorise().Coefficient);
         EXPECT_TRUE(s.DevoirDe(s.Ecole(), s.DevoirEcole).Verrouille);
       }},
      {"devoir introuvable a l'ecole: le message, sans erreur",
       [](TScenario& s) {
         TypeDevoir devoir = s.DevoirDe(s.Carnet(), s.DevoirCarnet);
         devoir.IdentifiantGUID = TMKFactoryGUID::CreateTGUID();
         devoir.DateCreation += 0.25;
         return devoir;
       },
       "Devoir à supprimer non trouvé",
       [](TScenario& s) { EXPECT_EQ(static_cast<int32_t>(s.Ecole().XiDevoir()->NbArticles()), Memorise().NbDevoirs); }},
      {"meme instant de creation qu'un devoir d'un autre professeur: celui-ci n'est pas supprime",
       [](TScenario& s) {
         const uint32_t autre = DevoirDUnAutreProfesseur(s);
         Memorise().Nombre = autre;
         Memorise().NbNotes = s.NbNotes(autre);
         TypeDevoir devoir = s.DevoirDe(s.Carnet(), s.DevoirCarnet);
         devoir.IdentifiantGUID = TMKFactoryGUID::CreateTGUID();
         devoir.DateCreation = s.DevoirDe(s.Ecole(), autre).DateCreation;
         return devoir;
       },
       "Devoir à supprimer non trouvé",
       [](TScenario& s) {
         ASSERT_TRUE(s.Ecole().XiDevoir()->ArticleExiste(Memorise().Nombre));
         EXPECT_EQ(s.NbNotes(Memorise().Nombre), Memorise().NbNotes);
         EXPECT_TRUE(s.Ecole().XiDevoir()->ArticleExiste(s.DevoirEcole));
       }},
      {"service que le proprietaire n'enseigne pas: le message, sans erreur",
       [](TScenario& s) {
         DefinirProprietaire(s.Carnet(), s.AutreProfesseurCarnet());
         Memorise().Nombre = NumeroDeMemeIdent(*Table(s.Ecole(), u"TXiProfesseur"),
                                               *Table(s.Carnet(), u"TXiProfesseur"), s.AutreProfesseurCarnet());
         return s.DevoirDe(s.Carnet(), s.DevoirCarnet);
       },
       "Le professeur Numero # n'enseigne pas dans le service (Numero = @)",
       [](TScenario& s) { DevoirEcoleIntact(s, Memorise().NbLiens, Memorise().NbNotes, Memorise().Coefficient); }},
      {"service absent de l'ecole: le message, sans erreur",
       [](TScenario& s) {
         TypeDevoir devoir = s.DevoirDe(s.Carnet(), s.DevoirCarnet);
         devoir.NumeroService = ServiceCarnetAbsentDeLEcole(s);
         Memorise().Nombre = devoir.NumeroService;
         return devoir;
       },
       "Service non trouvé dans Viramel : [NumeroService dans tessarin = #]",
       [](TScenario& s) { EXPECT_TRUE(s.Ecole().XiDevoir()->ArticleExiste(s.DevoirEcole)); }},
      {"service absent du carnet: l'erreur",
       [](TScenario& s) {
         TypeDevoir devoir = s.DevoirDe(s.Carnet(), s.DevoirCarnet);
         devoir.NumeroService = 999999;
         return devoir;
       },
       "!Référence du service numéro 999999 non trouvée dans la base tessarin",
       [](TScenario& s) { EXPECT_TRUE(s.Ecole().XiDevoir()->ArticleExiste(s.DevoirEcole)); }},
      {"proprietaire absent du carnet: l'erreur de sa recherche",
       [](TScenario& s) {
         DefinirProprietaire(s.Carnet(), 0);
         return s.DevoirDe(s.Carnet(), s.DevoirCarnet);
       },
       "!Professeur propriétaire non trouvé dans la base Tessarin",
       [](TScenario& s) { EXPECT_TRUE(s.Ecole().XiDevoir()->ArticleExiste(s.DevoirEcole)); }},
  };
  return cas;
}

class Suppressions : public ::testing::TestWithParam<size_t> {};

TEST_P(Suppressions, DuCas) {
  const CasSuppression& cas = CasSuppressions()[GetParam()];
  SCOPED_TRACE(cas.nom);
  TScenario scenario;
  Memorise() = Avant(scenario);
  const TypeDevoir garde = cas.preparer(scenario);
  std::string attendu = Attendu(cas.resultat);
  const size_t arobase = attendu.find('@');
  if (arobase != std::string::npos) attendu.replace(arobase, 1, std::to_string(scenario.ServiceEcole));
  EXPECT_EQ(Decrire(scenario.Supprimer(garde)), attendu);
  cas.verifier(scenario);
}

INSTANTIATE_TEST_SUITE_P(ImportateursDevoirsNotes, Suppressions, ::testing::Range<size_t>(0, CasSuppressions().size()));

// A refused deletion of the school's assessment is an error carrying the
// refusal's message; the same refusal while the grade book's version
// replaces it is the article's error, and nothing is created.
TEST(ImportateursDevoirsNotes, SuppressionRefuseeParLeService) {
  TScenario scenario;
  const TRefusSuppression refus(scenario.Ecole().XiDevoir());
  EXPECT_EQ(Decrire(scenario.Supprimer(scenario.DevoirDe(scenario.Carnet(), scenario.DevoirCarnet))),
            "!Suppression interdite par l'essai");
  EXPECT_TRUE(scenario.Ecole().XiDevoir()->ArticleExiste(scenario.DevoirEcole));
  scenario.ChangerDevoirCarnet(true);
  EXPECT_EQ(Decrire(scenario.Importer(u"TXiDevoir", scenario.DevoirCarnet)), "!Suppression interdite par l'essai");
  EXPECT_FALSE(scenario.ACorrespondance(u"TXiDevoir", scenario.DevoirCarnet));
  EXPECT_TRUE(scenario.Ecole().XiDevoir()->ArticleExiste(scenario.DevoirEcole));
}

// A school table that refuses a creation raises a result, which reaches
// the import (it attaches the result's tree).
TEST(ImportateursDevoirsNotes, ResultatDUnRefusRemonte) {
  TScenario scenario;
  const uint32_t nouveau = scenario.NouveauDevoirCarnet(true);
  const TRefusCreation refus(scenario.Ecole().XiDevoir(), TRefusCreation::Refus);
  EXPECT_THROW(scenario.Importer(u"TXiDevoir", nouveau), EResultat);
  EXPECT_FALSE(scenario.ACorrespondance(u"TXiDevoir", nouveau));
}

// The deletion needs the import's comparators to find the school service.
TEST(ImportateursDevoirsNotes, SuppressionSansComparateurs) {
  TScenario scenario;
  const std::unique_ptr<TImportTessarinTable> importateur(
      CreerImportateurDevoirsNotes(u"TXiDevoir", NetXi(scenario.Ecole(), u"TXiDevoir"), nullptr));
  const TypeDevoir garde = scenario.DevoirDe(scenario.Carnet(), scenario.DevoirCarnet);
  IPtr<IResultat> resultat;
  importateur->SupprimerArticleImportTessarin(NetXi(scenario.Carnet(), u"TXiDevoir"), &garde, resultat);
  EXPECT_EQ(Decrire(resultat),
            "!TImportTessarinDevoir : la suppression d'un article demande les comparateurs de l'import");
  EXPECT_TRUE(scenario.Ecole().XiDevoir()->ArticleExiste(scenario.DevoirEcole));
}

}  // namespace ImportateursDevoirsNotesTest
