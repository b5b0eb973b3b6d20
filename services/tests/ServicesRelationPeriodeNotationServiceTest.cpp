// The links of the teaching services with the grading periods on a small
// school base: the six predefined periods and a school period, classes and
// groups of each kind of grading, the real service reached through a
// recording double of its own interface (so that every change of activity
// it makes through the base's list is journaled), the real ECTS service, and
// doubles for the pupils' bonus rows and the teaching services.
// The switch of a period's activity as each kind of grading carries it, its
// sub-services, the parents of attached services and the detachment of
// those left without a shared active period, all undone by a failure; the
// deletion with its pupils' rows; the one-field changes and creations.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ServicesBase.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_ECTSEleve.h"
#include "services/interfaces/ServiceTrv_RelationEleveService.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/marks/ImplServiceTrv_ECTSEleve.h"
#include "services/marks/ImplServiceTrv_RelationPeriodeNotationService.h"
#include "services/tests/CalendriersEssai.h"
#include "services/tests/EnregistrementServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/marks/TableTrv_ECTSEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationEleveService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"

namespace ServicesRelationPeriodeNotationServiceTest {

using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Partiel;
using G = TypeGenreNotation;
using V = std::vector<std::string>;
using TLien = TypeRelationPeriodeNotationService;

// The periods by name: the predefined ones, then the school's own "U".
const char* const cPeriodes[] = {"T1", "T2", "T3", "S1", "S2", "A", "U"};
const std::string cLiens = "IServiceRelationPeriodeNotationService.";

std::vector<std::string> Mots(const std::string& ATexte) {
  std::istringstream flux(ATexte);
  std::vector<std::string> mots;
  for (std::string mot; flux >> mot;) mots.push_back(mot);
  return mots;
}

class PeriodesDesServices : public ::testing::Test, public TCalendriersEssai {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceRelationPeriodeNotationService>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceECTSEleve>(B.Liste(), &B.Base(), B.NetBase());
    EnregistrementServicesEssai::VerifierEnregistrement<TServiceRelationPeriodeNotationService,
                                                        IServiceRelationPeriodeNotationService>(*B.Liste());
    // The real services behind recording doubles: their calls through the
    // list are journaled.
    Simuler(DescriptionServiceRelationPeriodeNotationService,
            ServicesInvocables::Service<IServiceRelationPeriodeNotationService>(B.Liste()));
    Simuler(DescriptionServiceECTSEleve, ServicesInvocables::Service<IServiceECTSEleve>(B.Liste()));
    Simuler(DescriptionServiceService);
    Simuler(DescriptionServiceRelationEleveService);
    Agir("IServiceService.AffecterRattachement", [this](void* const* A) {
      Changer(*Base().XiService(), ArgumentService<uint32_t>(A, 0),
              [&](TypeService& S) { S.IdentServiceRattachement = 0; });
    });
    // The pupils' bonus rows go, but the one a test keeps back.
    Agir("IServiceRelationEleveService.SupprimerTableau", [this](void* const* A) {
      for (const uint32_t numero : Tableau(A, 1))
        if (numero != BonusRetenu) Base().XiRelationEleveService()->Supprimer(numero);
    });
    Service = ServicesInvocables::Service<IServiceRelationPeriodeNotationService>(B.Liste());

    TXiPeriodeNotation& periodes = *Base().XiPeriodeNotation();
    for (uint8_t genre = pnTrimestre1; genre <= pnAnnuelle; ++genre)
      Periodes[cPeriodes[genre]] =
          B.CreerPeriodePredefinie(static_cast<TypeGenrePeriodeNotation>(genre), DepuisUtf8(cPeriodes[genre]));
    TypePeriodeNotation ecole{};
    ecole.OrigineCreation = OCPN_Utilisateur;
    ecole.Libelle = u"U";
    Periodes["U"] = LigneBrute(periodes, ecole);
  }
  void TearDown() override { Service.reset(); }

  TXiRelationPeriodeNotationService& Liens() const { return *Base().XiRelationPeriodeNotationService(); }
  TXiService& Services() const { return *Base().XiService(); }

  uint32_t Classe(G AGenre) {
    TypeClasse classe{};
    classe.Nom = u"C" + DepuisUtf8(std::to_string(++FDernier));
    classe.GenreNotation = AGenre;
    return LigneBrute(*Base().XiClasse(), classe);
  }
  // A group whose pupils come, over the year, one from a new class of each
  // of AGenresClasses.
  uint32_t Groupe(G AGenre, const std::vector<G>& AGenresClasses = {}) {
    TypeGroupe groupe{};
    groupe.NomQEL = u"G" + DepuisUtf8(std::to_string(++FDernier));
    groupe.NomVIRAMEL = groupe.NomQEL;
    groupe.GenreNotation = AGenre;
    const uint32_t numero = LigneBrute(*Base().XiGroupe(), groupe);
    for (const G genre : AGenresClasses) {
      const uint32_t eleve = B.CreerEleve(u"E" + DepuisUtf8(std::to_string(++FDernier)), 0);
      Membre(eleve, TypeGenreRessource::Classe, Classe(genre));
      Membre(eleve, TypeGenreRessource::Groupe, numero);
    }
    return numero;
  }
  void Membre(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeRelationRessourceEleve membre{};
    membre.NumeroEleve = AEleve;
    membre.GenreRessource = AGenre;
    membre.NumeroRessource = ARessource;
    membre.DateDebut = Base().ParametresAnnee()->GetPremiereDate();
    membre.DateFin = Base().ParametresAnnee()->GetDerniereDate();
    ASSERT_NE(LigneBrute(*Base().XiRelationRessourceEleve(), membre), 0u);
  }
  // A service of its own subject; its links named APrefixe + period in the
  // journal, made for the periods of ALiens, active for those of AActives.
  uint32_t ServiceDe(const std::string& APrefixe, uint32_t AClasse, uint32_t AGroupe, const std::string& ALiens,
                     const std::string& AActives, TypeGenreService AGenre = GS_Matiere, uint32_t APere = 0,
                     uint32_t ARattachement = 0) {
    TypeService service{};
    service.GenreService = AGenre;
    service.NumeroMatiere = ++FDernier;
    service.NumeroClasse = AClasse;
    service.NumeroGroupe = AGroupe;
    service.IdentServicePere = APere != 0 ? Services().GetIdentDeNumero(APere) : 0;
    service.IdentServiceRattachement = ARattachement != 0 ? Services().GetIdentDeNumero(ARattachement) : 0;
    const uint32_t numero = LigneBrute(Services(), service);
    const std::vector<std::string> actives = Mots(AActives);
    for (const std::string& periode : Mots(ALiens)) {
      TLien lien{};
      lien.NumeroService = numero;
      lien.NumeroPeriodeNotation = Periodes.at(periode);
      lien.PeriodeActive = std::find(actives.begin(), actives.end(), periode) != actives.end();
      const uint32_t relation = LigneBrute(Liens(), lien);
      Noms[relation] = APrefixe + periode;
      Lien[APrefixe + periode] = relation;
    }
    return numero;
  }
  void Cloturer(uint32_t AClasse, const std::string& APeriodes, bool ANotes) {
    for (const std::string& periode : Mots(APeriodes)) {
      TypeRelationPeriodeNotationClasse lien{};
      lien.NumeroClasse = AClasse;
      lien.NumeroPeriodeNotation = Periodes.at(periode);
      lien.NoteCloturee = ANotes;
      lien.AppCloturee = !ANotes;
      ASSERT_NE(LigneBrute(*Base().XiRelationPeriodeNotationClasse(), lien), 0u);
    }
  }

  // The service's active periods, in the order of cPeriodes.
  std::string Actives(uint32_t AService) {
    std::string texte;
    for (const char* periode : cPeriodes) {
      const uint32_t lien = Liens().NumeroRelation(Periodes.at(periode), AService);
      if (lien != 0 && Lire(Liens(), lien).PeriodeActive) texte += (texte.empty() ? "" : " ") + std::string(periode);
    }
    return texte;
  }
  void Marquer() { FMarque = D.Journal().size(); }
  // The journal with the changes of activity as "name=0|1" and the other
  // calls as they are.
  // From the last mark on.
  V Changements() const {
    V lignes;
    const std::string modification = cLiens + "ModifierPeriodeActive(";
    for (size_t i = FMarque; i < D.Journal().size(); ++i) {
      const std::string& ligne = D.Journal()[i];
      if (!ligne.starts_with(modification)) {
        if (!ligne.starts_with(cLiens + "InverserActivitePeriode(")) lignes.push_back(ligne);
        continue;
      }
      const size_t virgule = ligne.find(',');
      const uint32_t lien = static_cast<uint32_t>(std::stoul(ligne.substr(modification.size())));
      const auto nom = Noms.find(lien);
      lignes.push_back((nom != Noms.end() ? nom->second : std::to_string(lien)) + "=" + ligne.substr(virgule + 1, 1));
    }
    return lignes;
  }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Liens(), &Services(), Base().XiRelationEleveService(), Base().XiECTSEleve()});
  }

  IPtr<IServiceRelationPeriodeNotationService> Service;
  std::map<std::string, uint32_t> Periodes;
  std::map<std::string, uint32_t> Lien;
  std::map<uint32_t, std::string> Noms;
  uint32_t BonusRetenu = 0;

 private:
  uint32_t FDernier = 0;
  size_t FMarque = 0;
};

const std::string cTous = "T1 T2 T3 S1 S2 A";

// ---- The switch as each kind of grading carries it

TEST_F(PeriodesDesServices, ActiviteSelonLeGenre) {
  struct Cas {
    const char* Nom;
    // The class's kind; Multiple: the service of a group of that kind whose
    // pupils come from classes of GenresClasses.
    G Genre;
    std::vector<G> GenresClasses;
    const char* Actives;
    const char* Clotures;  // closed for the class, marks or appreciations alternately
    const char* Bascule;
    const char* ActivesApres;
    V Journal;  // the changes carried along
  };
  const G T = G::Trimestrielle;
  const G S = G::Semestrielle;
  const Cas cas[] = {
      {"trimestre allume: l'annee et les semestres", T, {}, "", "", "T1", "T1 S1 S2 A", {"A=1", "S1=1", "S2=1"}},
      {"trimestre allume: sauf les periodes cloturees", T, {}, "", "S2 A", "T1", "T1 S1", {"S1=1"}},
      {"dernier trimestre eteint: l'annee et les semestres", T, {}, "T1 S1 S2 A", "", "T1", "", {"A=0", "S1=0",
                                                                                                 "S2=0"}},
      {"un trimestre sur deux eteint: rien d'autre", T, {}, "T1 T2 S1 S2 A", "", "T1", "T2 S1 S2 A", {}},
      {"semestre d'une classe trimestrielle: lui seul", T, {}, "", "", "S1", "S1", {}},
      {"annee d'une classe trimestrielle: elle seule", T, {}, "T1", "", "A", "T1 A", {}},
      {"annee allumee d'une classe annuelle: les autres non cloturees", G::Annuelle, {}, "", "T3", "A",
       "T1 T2 S1 S2 A", {"T1=1", "T2=1", "S1=1", "S2=1"}},
      {"annee eteinte d'une classe annuelle: les autres", G::Annuelle, {}, cTous.c_str(), "", "A", "", {"T1=0", "T2=0", "T3=0", "S1=0", "S2=0"}},
      {"trimestre d'une classe annuelle: lui seul", G::Annuelle, {}, "", "", "T2", "T2", {}},
      {"semestre allume d'une classe semestrielle", S, {}, "", "", "S2", "T1 T2 T3 S2 A", {"A=1", "T1=1", "T2=1",
                                                                                            "T3=1"}},
      {"periode de l'ecole d'une classe trimestrielle: elle seule", T, {}, "", "", "U", "U", {}},
      {"groupe multiple, annee allumee: les trimestres et semestres", G::Multiple, {T, S}, "", "", "A",
       cTous.c_str(), {"T1=1", "T2=1", "T3=1", "S1=1", "S2=1"}},
      {"groupe multiple, annee eteinte", G::Multiple, {T, S}, cTous.c_str(), "", "A", "", {"T1=0", "T2=0", "T3=0", "S1=0", "S2=0"}},
      {"groupe multiple, trimestre allume, un semestre deja actif", G::Multiple, {T, S}, "S1", "", "T1", "T1 S1 A",
       {"A=1"}},
      {"groupe multiple, trimestre allume, aucun semestre actif", G::Multiple, {T, S}, "", "", "T1", "T1 S1 S2 A",
       {"A=1", "S1=1", "S2=1"}},
      {"groupe multiple sans classe semestrielle, trimestre allume", G::Multiple, {T, T}, "S1", "", "T1",
       "T1 S1 S2 A", {"A=1", "S1=1", "S2=1"}},
      {"groupe multiple, semestre allume, un trimestre deja actif", G::Multiple, {T, S}, "T3", "", "S1", "T3 S1 A",
       {"A=1"}},
      {"groupe multiple, trimestre eteint, un autre actif", G::Multiple, {T, S}, "T1 T2 S1 A", "", "T1", "T2 S1 A",
       {}},
      {"groupe multiple, dernier trimestre eteint: l'annee reste", G::Multiple, {T, S}, "T1 S1 S2 A", "", "T1", "A",
       {"S1=0", "S2=0"}},
      {"groupe trimestriel: comme une classe", T, {}, "", "", "T1", "T1 S1 S2 A", {"A=1", "S1=1", "S2=1"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    uint32_t classe = 0;
    uint32_t groupe = 0;
    if (c.Genre == G::Multiple || std::string(c.Nom).starts_with("groupe"))
      groupe = Groupe(c.Genre, c.GenresClasses);
    else
      classe = Classe(c.Genre);
    const uint32_t service = ServiceDe("", classe, groupe, cTous + " U", c.Actives);
    bool notes = true;
    for (const std::string& periode : Mots(c.Clotures)) {
      Cloturer(classe, periode, notes);
      notes = !notes;
    }
    Marquer();
    Service->InverserActivitePeriode(Lien[c.Bascule]);
    EXPECT_EQ(Actives(service), c.ActivesApres);
    EXPECT_EQ(Changements(), c.Journal);
  }
}

// ---- Sub-services

TEST_F(PeriodesDesServices, SousServicesSuiventLeurService) {
  const uint32_t classe = Classe(G::Trimestrielle);
  const uint32_t service = ServiceDe("", classe, 0, cTous, "T1 T2 S1 S2 A");
  // The first sub-service then carries its own change along; the second has
  // no link for the period and is passed over.
  const uint32_t u1 = ServiceDe("u1.", classe, 0, cTous, "T1 S1 S2 A", GS_SousMatiere, service);
  const uint32_t u2 = ServiceDe("u2.", classe, 0, "T2 T3 A", "T2 A", GS_SousMatiere, service);

  Service->InverserActivitePeriode(Lien["T1"]);
  EXPECT_EQ(Actives(service), "T2 S1 S2 A");
  EXPECT_EQ(Actives(u1), "");
  EXPECT_EQ(Actives(u2), "T2 A");
  EXPECT_EQ(Changements(), (V{"u1.T1=0", "u1.A=0", "u1.S1=0", "u1.S2=0"}));

  Marquer();
  Service->InverserActivitePeriode(Lien["T1"]);
  EXPECT_EQ(Actives(u1), "T1 S1 S2 A");
  EXPECT_EQ(Changements(), (V{"A=1", "S1=1", "S2=1", "u1.T1=1", "u1.A=1", "u1.S1=1", "u1.S2=1"}));
}

// ---- Attachments

// A class part of a group, attached to a subject service of its class: the
// attachment holds while the subject service and the group's service share
// an active period.
class Rattachements : public PeriodesDesServices {
 protected:
  void SetUp() override {
    PeriodesDesServices::SetUp();
    Classe_ = Classe(G::Trimestrielle);
    Groupe_ = Groupe(G::Trimestrielle);
  }
  void Construire(const std::string& AActivesMatiere, const std::string& AActivesGroupe,
                  const std::string& ALiensGroupe = cTous + " U") {
    Matiere = ServiceDe("m.", Classe_, 0, cTous + " U", AActivesMatiere);
    DuGroupe = ServiceDe("g.", 0, Groupe_, ALiensGroupe, AActivesGroupe);
    Partie = ServiceDe("p.", Classe_, Groupe_, "", "", GS_Matiere, DuGroupe, Matiere);
  }
  bool Rattachee() { return Lire(Services(), Partie).IdentServiceRattachement != 0; }

  uint32_t Classe_ = 0;
  uint32_t Groupe_ = 0;
  uint32_t Matiere = 0;
  uint32_t DuGroupe = 0;
  uint32_t Partie = 0;
};

TEST_F(Rattachements, PartieDetacheeSansPeriodeActiveCommune) {
  Construire("T1 A", "T1 T2 A");
  Service->InverserActivitePeriode(Lien["m.T1"]);
  // The group's service loses the period too; its second trimester keeps
  // its year.
  EXPECT_EQ(Changements(), (V{"m.A=0", "m.S1=0", "m.S2=0", "g.T1=0",
                              "IServiceService.AffecterRattachement(" + std::to_string(Partie) + ",0)"}));
  EXPECT_FALSE(Rattachee());
  EXPECT_EQ(Actives(DuGroupe), "T2 A");
}

TEST_F(Rattachements, PeriodeDeLEcoleCommuneGardeLeRattachement) {
  Construire("T1 A U", "T1 T2 A U");
  Service->InverserActivitePeriode(Lien["m.T1"]);
  EXPECT_TRUE(Rattachee());
  EXPECT_EQ(Changements(), (V{"m.A=0", "m.S1=0", "m.S2=0", "g.T1=0"}));
}

TEST_F(Rattachements, TrimestreCommunRestantGardeLeRattachement) {
  Construire("T1 T2 A", "T1 T2 A");
  Service->InverserActivitePeriode(Lien["m.T1"]);
  EXPECT_TRUE(Rattachee());
  EXPECT_EQ(Changements(), (V{"g.T1=0"}));
}

TEST_F(Rattachements, ServiceDeGroupeEteintVerifieSesParties) {
  Construire("T2 A", "T1 T2 A");
  Service->InverserActivitePeriode(Lien["g.T2"]);
  EXPECT_FALSE(Rattachee());
  EXPECT_EQ(Changements(),
            (V{"IServiceService.AffecterRattachement(" + std::to_string(Partie) + ",0)"}));
}

// The parent of an attached service, or one of its sub-services, without a
// link for the period: nothing to switch off there, and the rest goes on.
TEST_F(Rattachements, PereOuSousServiceSansLienPasse) {
  Construire("T1 A", "T2 A", "T2 T3 A");
  const uint32_t sousService = ServiceDe("gs.", 0, Groupe_, "T2 A", "T2 A", GS_SousMatiere, DuGroupe);
  ASSERT_NO_THROW(Service->InverserActivitePeriode(Lien["m.T1"]));
  EXPECT_EQ(Changements(), (V{"m.A=0", "m.S1=0", "m.S2=0",
                              "IServiceService.AffecterRattachement(" + std::to_string(Partie) + ",0)"}));
  EXPECT_EQ(Actives(DuGroupe), "T2 A");
  EXPECT_EQ(Actives(sousService), "T2 A");
  EXPECT_FALSE(Rattachee());
}

// ---- Failures

TEST_F(PeriodesDesServices, InversionEnUneTransaction) {
  const uint32_t classe = Classe(G::Trimestrielle);
  ServiceDe("", classe, 0, cTous, "");
  // The second change carried along is refused: the year, already switched
  // on, and the trimester itself go back.
  const std::string avant = Etat();
  D.EchouerAuAppel(3, [] { throw Exception(u"refusé"); });
  EXPECT_THROW(Service->InverserActivitePeriode(Lien["T1"]), Exception);
  EXPECT_EQ(Changements(), (V{"A=1", "S1=1"}));
  EXPECT_EQ(Etat(), avant);

  D.EchouerAuAppel(0, {});
  Marquer();
  EXPECT_THROW(Service->InverserActivitePeriode(0), EExceptionArticleInexistant);
  EXPECT_THROW(Service->InverserActivitePeriode(Lien["T1"] + 100), EExceptionArticleInexistant);
  EXPECT_EQ(Changements(), V{});
  EXPECT_EQ(Etat(), avant);
}

// ---- Deletion

TEST_F(PeriodesDesServices, SuppressionAvecLesLignesDesEleves) {
  const uint32_t service = ServiceDe("", Classe(G::Trimestrielle), 0, "T1 T2", "T1 T2");
  const uint32_t eleve = B.CreerEleve(u"E", 0);
  const uint32_t autreEleve = B.CreerEleve(u"F", 0);
  const auto bonus = [&](uint32_t ALien, uint32_t AEleve) {
    TypeRelationEleveService r{};
    r.NumeroEleve = AEleve;
    r.NumeroRelationPeriodeNotationService = ALien;
    return LigneBrute(*Base().XiRelationEleveService(), r);
  };
  const auto ects = [&](uint32_t ALien) {
    TypeECTSEleve r{};
    r.NumeroEleve = eleve;
    r.NumeroRelationPeriodeNotationService = ALien;
    return LigneBrute(*Base().XiECTSEleve(), r);
  };
  const uint32_t b1 = bonus(Lien["T1"], eleve);
  const uint32_t b2 = bonus(Lien["T1"], autreEleve);
  const uint32_t autre = bonus(Lien["T2"], eleve);
  ASSERT_NE(b2, 0u);
  const uint32_t e1 = ects(Lien["T1"]);

  // A bonus row left behind: the table refuses the link and the ECTS row
  // comes back.
  BonusRetenu = b2;
  const std::string avant = Etat();
  EXPECT_THROW(Service->Supprimer(Lien["T1"]), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(Etat(), avant);

  BonusRetenu = 0;
  Marquer();
  Service->Supprimer(Lien["T1"]);
  const std::string n = std::to_string(Lien["T1"]);
  EXPECT_EQ(Changements(), (V{cLiens + "Supprimer(" + n + ")",
                              "IServiceRelationEleveService.SupprimerTableau([" + std::to_string(b1) + "," +
                                  std::to_string(b2) + "],1)",
                              "IServiceECTSEleve.SupprimerTableau([" + std::to_string(e1) + "],1)"}));
  EXPECT_FALSE(Liens().ArticleExiste(Lien["T1"]));
  EXPECT_FALSE(Base().XiECTSEleve()->ArticleExiste(e1));
  EXPECT_TRUE(Base().XiRelationEleveService()->ArticleExiste(autre));
  EXPECT_EQ(Actives(service), "T2");

  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Service->Supprimer(Lien["T1"]), EExceptionArticleInexistant);
}

TEST_F(PeriodesDesServices, SuppressionTableauContinueApresUnEchec) {
  ServiceDe("", Classe(G::Trimestrielle), 0, "T1 T2 T3", "");
  const uint32_t eleve = B.CreerEleve(u"E", 0);
  TypeRelationEleveService r{};
  r.NumeroEleve = eleve;
  r.NumeroRelationPeriodeNotationService = Lien["T2"];
  BonusRetenu = LigneBrute(*Base().XiRelationEleveService(), r);
  const IPtr<IResultat> resultat =
      Service->SupprimerTableau({Lien["T1"], Lien["T2"], Lien["T3"]}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(ResultatsServicesEssai::Numeros(Partiel(resultat)->NumerosEnErreur()), (std::vector<uint32_t>{Lien["T2"]}));
  EXPECT_FALSE(Liens().ArticleExiste(Lien["T1"]));
  EXPECT_TRUE(Liens().ArticleExiste(Lien["T2"]));
  EXPECT_FALSE(Liens().ArticleExiste(Lien["T3"]));
}

// ---- Creations and one-field changes

TEST_F(PeriodesDesServices, CreationsEtModifications) {
  const uint32_t service = ServiceDe("", Classe(G::Trimestrielle), 0, "", "");
  uint32_t cree = 0;
  Service->Creer(Periodes["T1"], service, cree);
  const TLien lien = Lire(Liens(), cree);
  EXPECT_EQ(lien.NumeroPeriodeNotation, Periodes["T1"]);
  EXPECT_EQ(lien.NumeroService, service);
  EXPECT_TRUE(lien.PeriodeActive);  // the table's defaults
  EXPECT_EQ(lien.CoefficientService, cNoteCoefficientNeutre);
  uint32_t sansPeriode = 0;
  Service->Creer(0, service, sansPeriode);
  EXPECT_EQ(Lire(Liens(), sansPeriode).NumeroPeriodeNotation, 0u);
  uint32_t refuse = 0;
  EXPECT_THROW(Service->Creer(Periodes["U"] + 100, service, refuse), EExceptionArticleInexistant);

  TLien modele = lien;
  modele.NumeroPeriodeNotation = Periodes["T2"];
  modele.Ident = 0;
  uint32_t copie = 0;
  Service->CreerSurModele(modele, copie);
  EXPECT_EQ(Liens().NumeroRelation(Periodes["T2"], service), copie);

  // The whole row replaced keeps its ident.
  TLien remplacement = lien;
  remplacement.Ident = 999;
  remplacement.VolumeHoraire = 42;
  Service->Modifier(cree, remplacement);
  EXPECT_EQ(Lire(Liens(), cree).Ident, lien.Ident);
  EXPECT_EQ(Lire(Liens(), cree).VolumeHoraire, 42u);

  struct Cas {
    const char* Nom;
    std::function<void(uint32_t)> Modifier;
    std::function<bool(const TLien&)> Verifier;
  };
  const Cas cas[] = {
      {"PeriodeActive", [&](uint32_t n) { Service->ModifierPeriodeActive(n, false); },
       [](const TLien& L) { return !L.PeriodeActive; }},
      {"MoyenneParSousMatiere", [&](uint32_t n) { Service->ModifierMoyenneParSousMatiere(n, true); },
       [](const TLien& L) { return bool(L.MoyenneParSousMatiere); }},
      {"RefBulletinSurLaClasse", [&](uint32_t n) { Service->ModifierRefBulletinSurLaClasse(n, true); },
       [](const TLien& L) { return bool(L.RefBulletinSurLaClasse); }},
      {"AvecBonus", [&](uint32_t n) { Service->ModifierAvecBonus(n, true); },
       [](const TLien& L) { return bool(L.AvecBonus); }},
      {"UniquementNotesSupA10", [&](uint32_t n) { Service->ModifierUniquementNotesSupA10(n, true); },
       [](const TLien& L) { return bool(L.UniquementNotesSupA10); }},
      {"CoefficientService", [&](uint32_t n) { Service->ModifierCoefficientService(n, 512); },
       [](const TLien& L) { return L.CoefficientService == 512; }},
      {"CoefficientNoteHaute", [&](uint32_t n) { Service->ModifierCoefficientNoteHaute(n, 384); },
       [](const TLien& L) { return L.CoefficientNoteHaute == 384; }},
      {"CoefficientNoteBasse", [&](uint32_t n) { Service->ModifierCoefficientNoteBasse(n, 128); },
       [](const TLien& L) { return L.CoefficientNoteBasse == 128; }},
      {"Arrondi", [&](uint32_t n) { Service->ModifierArrondi(n, Type_Arrondi::TypeArrondi::DemiPointSuperieur); },
       [](const TLien& L) { return L.Arrondi == Type_Arrondi::TypeArrondi::DemiPointSuperieur; }},
      {"ArrondiMoyClasseGroupe",
       [&](uint32_t n) { Service->ModifierArrondiMoyClasseGroupe(n, Type_Arrondi::TypeArrondi::DemiPointSuperieur); },
       [](const TLien& L) { return L.ArrondiMoyClasseGroupe == Type_Arrondi::TypeArrondi::DemiPointSuperieur; }},
      {"NombreECTS", [&](uint32_t n) { Service->ModifierNombreECTS(n, 1500); },
       [](const TLien& L) { return L.NombreECTS == 1500; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TLien avant = Lire(Liens(), copie);
    c.Modifier(copie);
    EXPECT_TRUE(c.Verifier(Lire(Liens(), copie)));
    EXPECT_FALSE(c.Verifier(avant));
    EXPECT_THROW(c.Modifier(0), EExceptionArticleInexistant);
  }
}

}  // namespace ServicesRelationPeriodeNotationServiceTest
