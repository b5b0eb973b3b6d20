// The follow-ups and the homework on the real path: the simulated main
// server serves a generated base with the program's own services
// (--services-base, its external files under a folder of its own), the
// client's copy calls them through the published base's list, which
// announces the services of sub-items, follow-ups, homework, visas and
// violations. A follow-up
// of ESSAI.ELEVE's lateness of Monday 13:00 of week 11, made through the
// domain's wrapper, runs there by idents and comes back before the reply,
// current here. Then every homework of week 11 (the fixture's three, one
// with a file and a web link, two given to pupils, and one made through the
// list in an entry of its own) deleted through the list without their
// stored files: their document links, pupils' links and entry links go,
// with the documents they alone held, the entry left empty and nothing
// else; the stored file stays on the server; on both sides no entry is left
// without element, no document without link and no reference broken, and
// the copies agree. Bad input there: a follow-up 0 to delete is refused as
// a missing article, nothing changed nor sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_SuiviAbsenceRetard.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "queries/Requetes_Places.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "services/interfaces/ServiceTrv_SousItem.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/interfaces/ServiceTrv_TravailAFaire.h"
#include "services/interfaces/ServiceTrv_Violation.h"
#include "services/interfaces/ServiceTrv_VisaCahierDeTexte.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/school-life/TableTrv_Media.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"
#include "tables/lesson-book/TableTrv_RelationTravailAFaireEleve.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace TravauxEtSuivisServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using ResultatsServicesEssai::MessageDe;
using V = std::vector<std::string>;

template <class T>
std::vector<uint32_t> Numeros(TXiClientServeur<T>& ATable) {
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  return std::vector<uint32_t>(numeros.begin(), numeros.end());
}

TypeDomaine Semaine(uint8_t ASemaine) {
  TypeDomaine domaine;
  domaine.Inclure(ASemaine);
  return domaine;
}

class TravauxEtSuivisServeurSimule : public ServicesServeurSimuleFichiersEssai {
 protected:
  TXiCahierDeTexte& Cahiers() const { return *FBase->XiCahierDeTexte(); }
  TXiRelationCahierDeTexteElement& Elements() const { return *FBase->XiRelationCahierDeTexteElement(); }
  TXiTravailAFaire& Travaux() const { return *FBase->XiTravailAFaire(); }
  TXiDocumentJoint& Documents() const { return *FBase->XiDocumentJoint(); }
  TXiRelationDocumentJointTAF& LiensDocuments() const { return *FBase->XiRelationDocumentJointTAF(); }

  // The entries of week 11 alone.
  std::vector<uint32_t> EntreesDeLaSemaine11() const {
    std::vector<uint32_t> entrees;
    for (const uint32_t numero : Numeros(Cahiers()))
      if (LignesEssai::Lire(Cahiers(), numero).Domaine == Semaine(11)) entrees.push_back(numero);
    return entrees;
  }
  // The homework placed in those entries, each once.
  std::set<uint32_t> TravauxDeLaSemaine11() const {
    std::set<uint32_t> travaux;
    for (const uint32_t entree : EntreesDeLaSemaine11())
      for (const uint32_t travail : Elements().NumerosElementsDeCahierDeTexte(entree, tGECDT_TravailAFaire))
        travaux.insert(travail);
    return travaux;
  }
  // A course of week 11 without entry for that week.
  uint32_t CoursSansEntreeEnSemaine11() const {
    for (const uint32_t cours : Numeros(*FBase->XiCours())) {
      TypeCours ligne{};
      if (FBase->XiCours()->TryLireArticle(cours, ligne) && ligne.DomaineCours.Contient(11) &&
          Cahiers().NumeroCahierDeTexte(cours, Semaine(11)) == 0)
        return cours;
    }
    return 0;
  }
  // The entries without element and the documents without link of this
  // copy, as idents.
  std::set<uint32_t> EntreesSansElement() const {
    std::set<uint32_t> entrees;
    for (const uint32_t numero : Numeros(Cahiers()))
      if (Elements().NombreElements(numero) == 0) entrees.insert(Cahiers().GetIdentDeNumero(numero));
    return entrees;
  }
  std::set<uint32_t> DocumentsSansLien() const {
    std::set<uint32_t> documents;
    for (const uint32_t numero : Numeros(Documents()))
      if (LiensDocuments().NumerosRelationsDeDocument(numero).Length() == 0)
        documents.insert(Documents().GetIdentDeNumero(numero));
    return documents;
  }
  // The idents of the rows of ATable, all of them.
  template <class T>
  static std::set<uint32_t> Idents(TXiClientServeur<T>& ATable) {
    std::set<uint32_t> idents;
    for (const uint32_t numero : Numeros(ATable)) idents.insert(ATable.GetIdentDeNumero(numero));
    return idents;
  }

  // ESSAI.ELEVE's lateness of Monday 13:00 of week 11; 0 when none.
  uint32_t RetardDuLundi() const {
    const uint32_t eleve = EleveEssai();
    TRequetesPlaces& places = *FBase->RequetesPlaces();
    const TDateTime lundi = places.DateDePlaceDeSemaine(0, 11);
    const uint32_t place = places.PlaceDeDateHeure(lundi + EncodeTime(13, 0, 0, 0));
    const TypeListeCardinal retards = FBase->XiRetard()->NumerosRetardsDEleve(eleve);
    for (int32_t i = 0; i < retards.Count(); ++i)
      if (LignesEssai::Lire(*FBase->XiRetard(), retards.Element(i)).Place == place) return retards.Element(i);
    return 0;
  }
};

TEST_F(TravauxEtSuivisServeurSimule, SuiviDuRetardPuisTravauxDeLaSemaine11Supprimes) {
  // The program's services of sub-items, follow-ups, homework, visas and
  // violations are announced to the client as the program registers them.
  for (const TGUID& guid : {IServiceSousItem::IID, IServiceSuiviAbsenceRetard::IID, IServiceTravailAFaire::IID,
                            IServiceVisaCahierDeTexte::IID, IServiceViolation::IID})
    EXPECT_TRUE(FListe->ProxyRecense(guid));

  // ---- the follow-up of the lateness, through the domain's wrapper
  const uint32_t retard = RetardDuLundi();
  ASSERT_NE(retard, 0u);
  const std::vector<uint32_t> personnels = Numeros(*FBase->XiPersonnel());
  const std::vector<uint32_t> medias = Numeros(*FBase->XiMedia());
  ASSERT_FALSE(personnels.empty());
  ASSERT_FALSE(medias.empty());
  TXiSuiviAbsenceRetard& suivis = *FBase->XiSuiviAbsenceRetard();
  TCardinalDynArray avant;
  suivis.NumerosSuivisDElement(retard, GAR_Retard, avant);
  LignesServeur();

  TypeSuiviAbsenceRetard suivi;
  suivis.InitialiserArticle(suivi);
  suivi.GenreAbsenceRetard = GAR_Retard;
  suivi.NumeroElement = retard;
  suivi.Commentaire = u"La famille a été prévenue.";
  suivi.Envoi.NumeroMedia = medias[0];
  suivi.Envoi.NumeroPersonnel = personnels[0];
  suivi.Envoi.Date = FBase->RequetesPlaces()->DateDePlaceDeSemaine(0, 11) + EncodeTime(17, 30, 0, 0);
  suivi.Envoi.Interlocuteur = u"Sa mère";
  ASSERT_TRUE(ServiceTrv_SuiviAbsenceRetard::CreerEtAcceder(suivi));
  TCardinalDynArray apres;
  suivis.NumerosSuivisDElement(retard, GAR_Retard, apres);
  ASSERT_EQ(apres.Length(), avant.Length() + 1);
  // The new one, back here before the reply, is current.
  const uint32_t cree = OutilsCurseur::NumeroCourant(&suivis);
  ASSERT_TRUE(suivis.ArticleExiste(cree));
  const TypeSuiviAbsenceRetard lu = LignesEssai::Lire(suivis, cree);
  EXPECT_EQ(lu.GenreAbsenceRetard, GAR_Retard);
  EXPECT_EQ(lu.NumeroElement, retard);
  EXPECT_EQ(lu.Commentaire, suivi.Commentaire);
  EXPECT_EQ(lu.Envoi.NumeroMedia, medias[0]);
  EXPECT_EQ(lu.Envoi.NumeroPersonnel, personnels[0]);
  EXPECT_EQ(lu.Envoi.Date, suivi.Envoi.Date);
  EXPECT_EQ(lu.Envoi.Interlocuteur, u"Sa mère");
  EXPECT_EQ(lu.Reponse.NumeroMedia, 0u);
  V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE ").size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceSuiviAbsenceRetard.Creer").size(), 1u)
      << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "DOUBLE "), V{}) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &suivis, GMA_Creation, lu.Ident)) << ::testing::PrintToString(lignes);

  // ---- every homework of week 11, one of them alone in its entry
  const uint32_t cours = CoursSansEntreeEnSemaine11();
  ASSERT_NE(cours, 0u);
  uint32_t seul = 0, entreeSeule = 0;
  Service<IServiceCahierDeTexte>()->CreerAvecTravailAFaire(cours, Semaine(11), EncodeDate(2025, 11, 14),
                                                           u"<p>Relire la leçon.</p>", G2_AFaire, seul, entreeSeule);
  ASSERT_TRUE(Travaux().ArticleExiste(seul));
  ASSERT_TRUE(Cahiers().ArticleExiste(entreeSeule));
  EXPECT_EQ(Elements().NombreElements(entreeSeule), 1);

  const std::set<uint32_t> travaux = TravauxDeLaSemaine11();
  ASSERT_EQ(travaux.size(), 4u);
  // What they hold: documents (a file and a web link, attached to them
  // alone), pupils' marks and their entry links.
  std::set<uint32_t> documents, liensDocuments, liensEleves, liensEntrees, identsTravaux;
  for (const uint32_t travail : travaux) {
    identsTravaux.insert(Travaux().GetIdentDeNumero(travail));
    for (const uint32_t lien : LiensDocuments().NumerosRelationsDElement(travail, tGECDT_TravailAFaire)) {
      liensDocuments.insert(LiensDocuments().GetIdentDeNumero(lien));
      const uint32_t document = LignesEssai::Lire(LiensDocuments(), lien).NumeroDocumentJoint;
      EXPECT_EQ(LiensDocuments().NumerosRelationsDeDocument(document).Length(), 1);
      documents.insert(Documents().GetIdentDeNumero(document));
    }
    TCardinalDynArray eleves;
    FBase->XiRelationTravailAFaireEleve()->NumerosRelationsDeTravailAFaire(travail, eleves);
    for (const uint32_t lien : eleves)
      liensEleves.insert(FBase->XiRelationTravailAFaireEleve()->GetIdentDeNumero(lien));
    for (const uint32_t lien : Elements().NumerosRelationsDElement(travail, tGECDT_TravailAFaire))
      liensEntrees.insert(Elements().GetIdentDeNumero(lien));
  }
  ASSERT_EQ(documents.size(), 2u);
  ASSERT_FALSE(liensEleves.empty());
  ASSERT_EQ(liensEntrees.size(), 4u);
  uint32_t fichier = 0;
  for (const uint32_t numero : Numeros(Documents()))
    if (documents.count(Documents().GetIdentDeNumero(numero)) != 0 &&
        LignesEssai::Lire(Documents(), numero).LienExterne.NumeroFichierExterne != 0)
      fichier = LignesEssai::Lire(Documents(), numero).LienExterne.NumeroFichierExterne;
  ASSERT_NE(fichier, 0u);
  const TypeFichierExterne ligneFichier = LignesEssai::Lire(*FBase->XiFichierExterne(), fichier);
  // Its stored copy on the server, where the server keeps that kind's
  // files for this base.
  const std::filesystem::path stocke =
      FFichiers /
      VersUtf8(GenerateurBaseScolaire::SousDossierFichiersExternes(
          ligneFichier.Genre, UIntToStr(FBase->ParametresPropriete()->GetIdentificateur()))) /
      VersUtf8(ligneFichier.CheminRelatif);
  std::filesystem::create_directories(stocke.parent_path());
  std::ofstream(stocke, std::ios::binary) << "Chapitre 1";
  const std::set<std::string> fichiersAvant = FichiersServeur();
  ASSERT_EQ(fichiersAvant.size(), 1u);
  ASSERT_EQ(EntreesSansElement(), std::set<uint32_t>{});
  ASSERT_EQ(DocumentsSansLien(), std::set<uint32_t>{});
  const std::set<uint32_t> autresEntrees = [&] {
    std::set<uint32_t> idents = Idents(Cahiers());
    idents.erase(Cahiers().GetIdentDeNumero(entreeSeule));
    return idents;
  }();
  const std::set<uint32_t> autresElements = [&] {
    std::set<uint32_t> idents = Idents(Elements());
    for (const uint32_t lien : liensEntrees) idents.erase(lien);
    return idents;
  }();
  const uint32_t identEntreeSeule = Cahiers().GetIdentDeNumero(entreeSeule);
  LignesServeur();

  const std::vector<uint32_t> aSupprimer(travaux.begin(), travaux.end());
  const IPtr<IResultat> resultat = Service<IServiceTravailAFaire>()->SupprimerTableau(
      TOpenArray<uint32_t>(aSupprimer.data(), aSupprimer.size()), false, OOT_AnnulerSiErreur);
  EXPECT_FALSE(resultat && resultat->EstErreur()) << VersUtf8(resultat->GetMessage());
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE ").size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceTravailAFaire.SupprimerTableau").size(), 1u)
      << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "DOUBLE "), V{}) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(TousNotifies(lignes, &Travaux(), GMA_Suppression, identsTravaux)) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(TousNotifies(lignes, &Documents(), GMA_Suppression, documents)) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &Cahiers(), GMA_Suppression, identEntreeSeule)) << ::testing::PrintToString(lignes);

  // Here: the homework and all they held gone, the emptied entry with them,
  // every other entry and element kept.
  EXPECT_EQ(TravauxDeLaSemaine11(), std::set<uint32_t>{});
  for (const uint32_t travail : aSupprimer) EXPECT_FALSE(Travaux().ArticleExiste(travail));
  const auto restent = [](const std::set<uint32_t>& AIdents, const std::set<uint32_t>& AParmi) {
    std::set<uint32_t> communs;
    for (const uint32_t ident : AIdents)
      if (AParmi.count(ident) != 0) communs.insert(ident);
    return communs;
  };
  EXPECT_EQ(restent(documents, Idents(Documents())), std::set<uint32_t>{});
  EXPECT_EQ(restent(liensDocuments, Idents(LiensDocuments())), std::set<uint32_t>{});
  EXPECT_EQ(restent(liensEleves, Idents(*FBase->XiRelationTravailAFaireEleve())), std::set<uint32_t>{});
  EXPECT_EQ(Idents(Cahiers()), autresEntrees);
  EXPECT_EQ(Idents(Elements()), autresElements);
  EXPECT_FALSE(FBase->XiFichierExterne()->ArticleExiste(fichier));
  // The stored file was not asked to go: it stays on the server.
  EXPECT_EQ(FichiersServeur(), fichiersAvant);
  EXPECT_TRUE(std::filesystem::exists(stocke));
  // The follow-up made first is still there.
  EXPECT_TRUE(suivis.ArticleExiste(cree));

  // Both sides: no entry without element, no document without link, no
  // reference broken; the copies agree.
  EXPECT_EQ(EntreesSansElement(), std::set<uint32_t>{});
  EXPECT_EQ(DocumentsSansLien(), std::set<uint32_t>{});
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

// A follow-up 0 to delete: the missing article's refusal comes back,
// nothing changed nor sent.
TEST_F(TravauxEtSuivisServeurSimule, SuiviZeroASupprimerRefuseSansRienEnvoyer) {
  TXiSuiviAbsenceRetard& suivis = *FBase->XiSuiviAbsenceRetard();
  const std::set<uint32_t> avant = Idents(suivis);
  LignesServeur();
  EXPECT_EQ(MessageDe([&] { Service<IServiceSuiviAbsenceRetard>()->Supprimer(0); }), u"Article inexistant");
  const V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), V{"SERVICE IServiceSuiviAbsenceRetard.Supprimer 0"})
      << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION"), V{}) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Idents(suivis), avant);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace TravauxEtSuivisServeurSimuleTest
