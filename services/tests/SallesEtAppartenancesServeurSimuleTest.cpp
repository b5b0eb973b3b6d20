// The rooms and the pupils' memberships on the real path: the simulated
// main server serves a generated base with the program's own services
// (--services-base), the client's copy calls them through the published
// base's list. 6A's pupils go to 6B for one month and come back: a pupil's
// 6A membership keeps its part up to his last assessment of the month, 6B
// takes the rest of the month (the first of a group's pupils there brings
// the group's services along, the last to leave takes them back) and, once
// back, his 6A memberships merge into the one range he had. A room of a
// room group, with an availability copied from the group and a staff
// member in charge of it, is deleted: no row of either copy refers to it
// afterwards. The copies agree each time. Bad input: pupil 0 is refused as
// a missing article, nothing changed nor sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "services/interfaces/ServiceTrv_RelationProfessionSituation.h"
#include "services/interfaces/ServiceTrv_RelationRessourceEleve.h"
#include "services/interfaces/ServiceTrv_RelationSalles.h"
#include "services/interfaces/ServiceTrv_RelationTravailAFaireEleve.h"
#include "services/interfaces/ServiceTrv_RessourceCours_Direct.h"
#include "services/interfaces/ServiceTrv_Salle.h"
#include "services/interfaces/ServiceTrv_SalleGEP.h"
#include "services/interfaces/ServiceVlm_RelationCoursRessource.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/timetable/TableTrv_RelationSalles.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/marks/TableTrv_Service.h"

namespace SallesEtAppartenancesServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using ResultatsServicesEssai::MessageDe;
using V = std::vector<std::string>;

const char* const cAffecter = "SERVICE IServiceRelationRessourceEleve.AffecterEleveALaClasse ";

// A class membership of a pupil: the class and the days it runs over.
struct TPassage {
  uint32_t Classe = 0;
  int32_t Debut = 0;
  int32_t Fin = 0;
  auto operator<=>(const TPassage&) const = default;
};
std::ostream& operator<<(std::ostream& AFlux, const TPassage& APassage) {
  return AFlux << "{" << APassage.Classe << " " << APassage.Debut << ".." << APassage.Fin << "}";
}

int32_t Jour(TDateTime ADate) { return static_cast<int32_t>(std::floor(ADate)); }

class SallesEtAppartenancesServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  // The pupil's class memberships in the client's copy, in date order.
  std::vector<TPassage> Passages(uint32_t AEleve) const {
    TXiRelationRessourceEleve& table = *FBase->XiRelationRessourceEleve();
    std::vector<TPassage> passages;
    const TypeListeCardinal relations = table.GetRelationsDeGenreDEleve(TypeGenreRessource::Classe, AEleve);
    for (int32_t i = 0; i < relations.Count(); ++i) {
      TypeRelationRessourceEleve ligne;
      table.LireArticle(relations.Element(i), ligne);
      passages.push_back({ligne.NumeroRessource, Jour(ligne.DateDebut), Jour(ligne.DateFin)});
    }
    std::sort(passages.begin(), passages.end(),
              [](const TPassage& A, const TPassage& B) { return A.Debut < B.Debut; });
    return passages;
  }
  std::vector<uint32_t> ElevesDe(uint32_t AClasse) const {
    const TDynArray<uint32_t> eleves =
        FBase->XiRelationRessourceEleve()->GetElevesDeRessource(AClasse, TypeGenreRessource::Classe).VersTableau();
    return std::vector<uint32_t>(eleves.begin(), eleves.end());
  }
  // The stored table's name, alike on both sides.
  std::string NomTable(const TXi* ATable) const {
    for (int32_t i = 0; i < FCopies.NetBase->NbNetXi(); ++i)
      if (FCopies.NetBase->GetNetXi(i)->GetXi() == ATable) return VersUtf8(FCopies.NetBase->GetNetXi(i)->GetNom());
    return std::string();
  }
  // The idents of the table's rows that the notification lines change so.
  std::set<uint32_t> Notifies(const V& ALignes, const TXi* ATable, uint8_t AGenre) const {
    const std::string motif = " MA:" + NomTable(ATable) + ":" + std::to_string(AGenre) + ":";
    std::set<uint32_t> idents;
    for (const std::string& ligne : Debutant(ALignes, "NOTIFICATION"))
      for (size_t p = ligne.find(motif); p != std::string::npos; p = ligne.find(motif, p + 1))
        idents.insert(static_cast<uint32_t>(std::stoul(ligne.substr(p + motif.size()))));
    return idents;
  }
  // The idents of the table's rows in the server's base.
  std::set<uint32_t> IdentsServeur(const TXi* ATable) {
    const std::string nom = NomTable(ATable);
    std::vector<std::string> sortie;
    EXPECT_EQ(FCopies.Commander("idents " + nom, sortie), "OK");
    std::set<uint32_t> idents;
    for (const std::string& ligne : LignesServeur()) {
      if (ligne.rfind("IDENTS " + nom, 0) != 0) continue;
      std::istringstream lecture(ligne.substr(std::string("IDENTS ").size() + nom.size()));
      for (uint32_t ident = 0; lecture >> ident;) idents.insert(ident);
    }
    return idents;
  }
  template <class T>
  std::set<uint32_t> Idents(TXiClientServeur<T>& ATable) const {
    TDynArray<uint32_t> numeros;
    ATable.GetNumerosArticles(numeros);
    std::set<uint32_t> idents;
    for (const uint32_t numero : numeros) idents.insert(ATable.GetIdentDeNumero(numero));
    return idents;
  }
};

// The registered services are announced to the client: the school
// layer's (mask 10) and the product's (mask 8).
TEST_F(SallesEtAppartenancesServeurSimule, ServicesAnnoncesAuClient) {
  const struct {
    const char* Nom;
    TGUID Guid;
  } annonces[] = {
#define MK_ANNONCE(N) {#N, N::IID}
      MK_ANNONCE(IServiceSalle),
      MK_ANNONCE(IServiceSalleGEP),
      MK_ANNONCE(IServiceRelationSalles),
      MK_ANNONCE(IServiceRelationPersonnelRessource),
      MK_ANNONCE(IServiceRelationProfessionSituation),
      MK_ANNONCE(IServiceRelationTravailAFaireEleve),
      MK_ANNONCE(IServiceRelationRessourceEleveTrv),
      MK_ANNONCE(IServiceRelationRessourceEleve),
      MK_ANNONCE(IServiceRelationCoursRessource),
      MK_ANNONCE(IServiceRessourceCoursDirect),
#undef MK_ANNONCE
  };
  for (const auto& annonce : annonces) EXPECT_TRUE(FListe->ProxyRecense(annonce.Guid)) << annonce.Nom;
}

// 6A's pupils in 6B for one month, then back in 6A: on both sides each
// pupil ends with the memberships he had.
TEST_F(SallesEtAppartenancesServeurSimule, ElevesDe6AEn6BUnMoisPuisRetour) {
  const uint32_t classeA = Classe(u"6A"), classeB = Classe(u"6B");
  ASSERT_NE(classeA, 0u);
  ASSERT_NE(classeB, 0u);
  const std::vector<uint32_t> eleves = ElevesDe(classeA);
  ASSERT_FALSE(eleves.empty());
  std::map<uint32_t, std::vector<TPassage>> avant;
  for (const uint32_t eleve : eleves) {
    avant[eleve] = Passages(eleve);
    // The fixture: one 6A membership over the year.
    ASSERT_EQ(avant[eleve].size(), 1u) << eleve;
    ASSERT_EQ(avant[eleve][0].Classe, classeA) << eleve;
  }
  // The month up to the first trimester's end, whose last week has no
  // assessment.
  const int32_t fin =
      Jour(FBase->ParametresAnnee()->GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre));
  const int32_t debut = fin - 30;
  for (const uint32_t eleve : eleves) {
    ASSERT_LT(avant[eleve][0].Debut, debut);
    ASSERT_GT(avant[eleve][0].Fin, fin);
  }
  const std::vector<uint32_t> elevesB = ElevesDe(classeB);
  const std::set<uint32_t> servicesAvant = Idents(*FBase->XiService());
  LignesServeur();

  IPtr<IServiceRelationRessourceEleve> service = Service<IServiceRelationRessourceEleve>();
  for (const uint32_t eleve : eleves) service->AffecterEleveALaClasse(eleve, classeB, debut, fin);
  V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, cAffecter).size(), eleves.size()) << ::testing::PrintToString(lignes);
  const size_t notificationsAller = Debutant(lignes, "NOTIFICATION").size();
  // Each pupil's 6A part up to his last assessment of the month stays
  // there; 6B takes the rest of the month; after the month, 6A again.
  size_t enB = 0;
  for (const uint32_t eleve : eleves) {
    const TPassage annee = avant[eleve][0];
    int32_t garde = Jour(FBase->XiNoteDEleve()->DateDernierDevoirDansIntervalle(
        eleve, debut, std::nextafter(static_cast<TDateTime>(fin + 1), static_cast<TDateTime>(fin))));
    if (garde < debut) garde = debut - 1;
    std::vector<TPassage> attendus;
    if (garde >= fin) {
      attendus = avant[eleve];
    } else {
      attendus = {{classeA, annee.Debut, garde}, {classeB, garde + 1, fin}, {classeA, fin + 1, annee.Fin}};
      ++enB;
    }
    EXPECT_EQ(Passages(eleve), attendus) << eleve;
  }
  // Some of the month went to 6B; each call that changed rows sent them in
  // one notification before its reply.
  EXPECT_GT(enB, 0u);
  EXPECT_EQ(notificationsAller, enB) << ::testing::PrintToString(lignes);
  // The first of a group's pupils in 6B brought the group's services there
  // (through the program's teaching services, which the memberships'
  // service calls inside the server: no line of their own, their rows in
  // the call's notification).
  const std::set<uint32_t> servicesPendant = Idents(*FBase->XiService());
  std::set<uint32_t> groupes;
  for (const uint32_t eleve : eleves)
    for (const uint32_t groupe : FBase->XiRelationRessourceEleve()
                                     ->GetRessourcesDEleveSurPeriode(TypeGenreRessource::Groupe, eleve, debut, fin)
                                     .VersTableau())
      groupes.insert(groupe);
  std::set<uint32_t> parties;
  for (const uint32_t ident : servicesPendant) {
    if (servicesAvant.contains(ident)) continue;
    const uint32_t numero = FBase->XiService()->GetNumeroDIdent(ident);
    TypeService partie;
    FBase->XiService()->LireArticle(numero, partie);
    EXPECT_EQ(partie.NumeroClasse, classeB) << ident;
    EXPECT_TRUE(groupes.contains(partie.NumeroGroupe)) << ident;
    EXPECT_NE(partie.IdentServicePere, 0u) << ident;
    parties.insert(ident);
  }
  EXPECT_FALSE(parties.empty());
  EXPECT_EQ(Notifies(lignes, FBase->XiService(), GMA_Creation), parties) << ::testing::PrintToString(lignes);
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});

  // Back through the client's list: the memberships merge again.
  for (const uint32_t eleve : eleves) service->AffecterEleveALaClasse(eleve, classeA, debut, fin);
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, cAffecter).size(), eleves.size()) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION").size(), enB) << ::testing::PrintToString(lignes);
  // The last of them to leave 6B took those services back.
  EXPECT_EQ(Idents(*FBase->XiService()), servicesAvant);
  for (const uint32_t eleve : eleves) EXPECT_EQ(Passages(eleve), avant[eleve]) << eleve;
  EXPECT_EQ(ElevesDe(classeA), eleves);
  EXPECT_EQ(ElevesDe(classeB), elevesB);
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

// Pupil 0: the missing pupil's refusal comes back, nothing is changed nor
// sent.
TEST_F(SallesEtAppartenancesServeurSimule, EleveZeroRefuse) {
  const uint32_t classeB = Classe(u"6B");
  ASSERT_NE(classeB, 0u);
  const int32_t debut = Jour(FBase->ParametresAnnee()->GetPremiereDate()) + 14;
  const std::map<std::string, std::set<uint32_t>> tables = IdentsDesTables();
  LignesServeur();

  // The server's missing-article exception is no serialisable one: it
  // travels as the plain serialisable exception with its message.
  EXPECT_EQ(MessageDe([&] {
              Service<IServiceRelationRessourceEleve>()->AffecterEleveALaClasse(0, classeB, debut, debut + 30);
            }),
            u"Article inexistant");
  const V lignes = LignesServeur();
  const V services = Debutant(lignes, "SERVICE ");
  ASSERT_EQ(services.size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_EQ(services[0].rfind("SERVICE IServiceRelationRessourceEleve.AffecterEleveALaClasse 0 ", 0), 0u)
      << services[0];
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION"), V{}) << ::testing::PrintToString(lignes);
  EXPECT_EQ(IdentsDesTables(), tables);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

// A member room of a room group, with the group's availability copied onto
// it when it leaves the group and a staff member in charge of it, deleted
// through the client's list: its group link, availabilities and staff link
// go with it, on both sides.
TEST_F(SallesEtAppartenancesServeurSimule, SalleSupprimeeAvecCeQuiLaDesigne) {
  TDynArray<uint32_t> personnels;
  FBase->XiPersonnel()->GetNumerosArticles(personnels);
  ASSERT_GT(personnels.Length(), 0);
  LignesServeur();

  IPtr<IServiceSalle> salles = Service<IServiceSalle>();
  uint32_t salle = 0, groupe = 0, relation = 0, lien = 0;
  salles->Creer(u"Salle d'essai", salle);
  salles->Creer(u"Laboratoires d'essai", groupe);
  salles->ModifierNombreDOccurences(groupe, 2);
  Service<IServiceDisponibilite>()->AjouterArticleNumero(GA_Salle, groupe, GD_IndisponibiliteDure, 3, 4,
                                                         DomaineComplet);
  Service<IServiceRelationSalles>()->Creer(groupe, salle, 1, relation);
  Service<IServiceRelationPersonnelRessource>()->Creer(personnels[0], TypeGenreRessource::Salle, salle, lien);
  ASSERT_NE(salle, 0u);
  ASSERT_NE(relation, 0u);
  ASSERT_NE(lien, 0u);
  const uint32_t identSalle = FBase->XiSalle()->GetIdentDeNumero(salle);
  const uint32_t identRelation = FBase->XiRelationSalles()->GetIdentDeNumero(relation);
  const uint32_t identLien = FBase->XiRelationPersonnelRessource()->GetIdentDeNumero(lien);
  ASSERT_TRUE(IdentsServeur(FBase->XiSalle()).contains(identSalle));
  const std::set<uint32_t> disponibilites = Idents(*FBase->XiDisponibilite());
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
  LignesServeur();

  salles->Supprimer(salle);
  const V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), V{"SERVICE IServiceSalle.Supprimer " + std::to_string(identSalle)})
      << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, FBase->XiSalle(), GMA_Suppression, identSalle)) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, FBase->XiRelationSalles(), GMA_Suppression, identRelation));
  EXPECT_TRUE(Notifie(lignes, FBase->XiRelationPersonnelRessource(), GMA_Suppression, identLien));
  // The room left its group with a copy of the group's availability, which
  // its deletion took next.
  const std::set<uint32_t> copies = Notifies(lignes, FBase->XiDisponibilite(), GMA_Creation);
  EXPECT_FALSE(copies.empty()) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Notifies(lignes, FBase->XiDisponibilite(), GMA_Suppression), copies);
  // The client's copy: the room and what named it are gone; the
  // availability the room took from its group when it left it went too.
  EXPECT_FALSE(FBase->XiSalle()->ArticleExiste(salle));
  EXPECT_FALSE(FBase->XiRelationSalles()->ArticleExiste(relation));
  EXPECT_FALSE(FBase->XiRelationPersonnelRessource()->ArticleExiste(lien));
  EXPECT_EQ(FBase->XiDisponibilite()->NumerosDisponibilitesDArticle(salle, GA_Salle).Count(), 0);
  EXPECT_EQ(Idents(*FBase->XiDisponibilite()), disponibilites);
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  // The server's base: the same rows gone.
  EXPECT_FALSE(IdentsServeur(FBase->XiSalle()).contains(identSalle));
  EXPECT_FALSE(IdentsServeur(FBase->XiRelationSalles()).contains(identRelation));
  EXPECT_FALSE(IdentsServeur(FBase->XiRelationPersonnelRessource()).contains(identLien));
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace SallesEtAppartenancesServeurSimuleTest
