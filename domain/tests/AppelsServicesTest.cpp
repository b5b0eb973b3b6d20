#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/ServiceTrv_Eleve.h"
#include "domain/ServiceTrv_InfosBrevetEleve.h"
#include "domain/ServiceTrv_RelationRessourceEleve.h"
#include "domain/ServiceTrv_Responsable.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "foundation/LoginCrypte.h"
#include "foundation/TraceSimple.h"
#include "platform/DateHeure.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"

namespace AppelsServicesTest {

using V = std::vector<std::string>;

// A wrapper run against the stand-ins, and what they must have been asked.
struct TCasAppel {
  const char* Nom;
  bool (*Appel)();
  V Attendus;
};

const TCasAppel kCasAppels[] = {
    {"ModifierIdPrv", [] { return ServiceTrv_Eleve::ModifierIdPrv(3, 4294967295u); },
     {"Eleve.ModifierIdPrv 3 4294967295"}},
    {"ModifierEmailAutorise", [] { return ServiceTrv_Eleve::ModifierEmailAutorise(4, true); },
     {"Eleve.ModifierEmailAutorise 4 1"}},
    // OOT_ContinuerSiErreur is option 1.
    {"ModifierDernierEtablissementTableau",
     [] { return ServiceTrv_Eleve::ModifierDernierEtablissementTableau({5, 2}, 9); },
     {"Eleve.ModifierDernierEtablissementTableau [5,2] 9 1"}},
    {"ModifierExamenScolaireTableau", [] { return ServiceTrv_Eleve::ModifierExamenScolaireTableau({7}, 2); },
     {"Eleve.ModifierExamenScolaireTableau [7] 2 1"}},
    {"Responsable.ModifierAutorisationSMS", [] { return ServiceTrv_Responsable::ModifierAutorisationSMS(6, false); },
     {"Responsable.ModifierAutorisationSMS 6 0"}},
    {"Responsable.Supprimer", [] { return ServiceTrv_Responsable::Supprimer(8); }, {"Responsable.Supprimer 8"}},
    {"Responsable.SupprimerTableau", [] { return ServiceTrv_Responsable::SupprimerTableau({8, 9}); },
     {"Responsable.SupprimerTableau [8,9] 1"}},
    {"Responsable.ModifierSurModeleAvecCoordonnees",
     [] {
       TypeResponsable responsable{};
       responsable.Nom = u"DURAND";
       TypeCoordonnees coordonnees{};
       coordonnees.Adresse1 = u"3 rue Haute";
       return ServiceTrv_Responsable::ModifierSurModeleAvecCoordonnees(2, responsable, coordonnees);
     },
     {"Responsable.ModifierSurModeleAvecCoordonnees 2 DURAND 3 rue Haute"}},
    {"RelationRessourceEleve.ModifierDateDebutTableau",
     [] { return ServiceTrv_RelationRessourceEleve::ModifierDateDebutTableau({11, 12}, 46000); },
     {"RelationRessourceEleve.ModifierDateDebutTableau [11,12] 46000 1"}},
    {"RelationRessourceEleve.ModifierDateFinTableau",
     [] { return ServiceTrv_RelationRessourceEleve::ModifierDateFinTableau({13}, 46200); },
     {"RelationRessourceEleve.ModifierDateFinTableau [13] 46200 1"}},
    {"RelationRessourceEleve.SupprimerTableau",
     [] { return ServiceTrv_RelationRessourceEleve::SupprimerTableau({14}, true, false, true); },
     {"RelationRessourceEleve.SupprimerTableau [14] 101 1"}},
};

TEST(AppelsServices, UnAppelEtVrai) {
  for (const TCasAppel& c : kCasAppels) {
    TBaseCouranteEssai base(0, true);
    TServicesDomaineEssai services(base.Base);
    EXPECT_TRUE(c.Appel()) << c.Nom;
    EXPECT_EQ(services.Appels(), c.Attendus) << c.Nom;
  }
}

TEST(AppelsServices, ExceptionDuServiceDonneFaux) {
  for (const TCasAppel& c : kCasAppels) {
    TBaseCouranteEssai base(0, true);
    TServicesDomaineEssai services(base.Base);
    services.Journal.Reponse = TypeReponseServiceEssai::Exception;
    EXPECT_FALSE(c.Appel()) << c.Nom;
    // The call was made, once.
    EXPECT_EQ(services.Appels(), c.Attendus) << c.Nom;
  }
}

TEST(AppelsServices, ServiceNonRecenseDonneFaux) {
  for (const TCasAppel& c : kCasAppels) {
    TBaseCouranteEssai base(0, true);
    TListeProxiesServicesInvocables vide;
    base->SetServices(&vide);
    EXPECT_FALSE(c.Appel()) << c.Nom;
    base->SetServices(nullptr);
    // Without any list either.
    EXPECT_FALSE(c.Appel()) << c.Nom;
  }
}

TEST(AppelsServices, ResultatDErreurDonneFaux) {
  TBaseCouranteEssai base(0, true);
  TServicesDomaineEssai services(base.Base);
  services.Journal.Reponse = TypeReponseServiceEssai::ResultatErreur;
  EXPECT_FALSE(ServiceTrv_Eleve::ModifierDernierEtablissementTableau({1}, 2));
  EXPECT_FALSE(ServiceTrv_Eleve::ModifierExamenScolaireTableau({1}, 2));
  EXPECT_FALSE(ServiceTrv_Responsable::SupprimerTableau({1}));
  EXPECT_FALSE(ServiceTrv_RelationRessourceEleve::ModifierDateFinTableau({1}, 46000));
  EXPECT_FALSE(ServiceTrv_Responsable::ModifierLoginCAS(1, TypeLoginCrypte{}));
  EXPECT_EQ(services.Appels().size(), 5u);
}

TEST(AppelsServices, TableauVideSansAppel) {
  TBaseCouranteEssai base(0, true);
  TServicesDomaineEssai services(base.Base);
  services.Journal.Reponse = TypeReponseServiceEssai::Exception;
  const std::vector<uint32_t> vide;
  EXPECT_TRUE(ServiceTrv_Eleve::ModifierDernierEtablissementTableau(vide, 2));
  EXPECT_TRUE(ServiceTrv_Eleve::ModifierExamenScolaireTableau(vide, 2));
  EXPECT_TRUE(ServiceTrv_Responsable::SupprimerTableau(vide));
  EXPECT_TRUE(ServiceTrv_RelationRessourceEleve::ModifierDateDebutTableau(vide, 46000));
  EXPECT_TRUE(ServiceTrv_RelationRessourceEleve::ModifierDateFinTableau(vide, 46000));
  EXPECT_TRUE(ServiceTrv_RelationRessourceEleve::SupprimerTableau(vide, false, false, false));
  EXPECT_TRUE(services.Appels().empty());
  // Not even a service is needed.
  base->SetServices(nullptr);
  EXPECT_TRUE(ServiceTrv_Responsable::SupprimerTableau(vide));
}

TEST(AppelsServices, LoginCASEnHexadecimal) {
  TBaseCouranteEssai base(0, true);
  TServicesDomaineEssai services(base.Base);
  TypeLoginCrypte login;
  login.SetLogin(u"jdurand");
  const std::string hexa = VersUtf8(login.EnHexa());
  ASSERT_EQ(hexa.size(), 136u);
  EXPECT_EQ(hexa.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_TRUE(ServiceTrv_Eleve::ModifierLoginCAS(3, login));
  EXPECT_TRUE(ServiceTrv_Responsable::ModifierLoginCAS(4, login));
  EXPECT_EQ(services.Appels(), (V{"Eleve.ModifierLoginCAS 3 " + hexa, "Responsable.ModifierLoginCAS 4 " + hexa}));
}

// The record service's list is the one of the base object that the list of
// open bases holds for the current number, even when the program-wide
// pointer of that number designates another base object; the pupils'
// wrappers take the latter.
TEST(AppelsServices, InfosBrevetParLaListeDesBasesOuvertes) {
  TBaseCouranteEssai base(3, true);
  TServicesDomaineEssai services(base.Base);
  std::unique_ptr<TBaseXiTrvEssai> autre = NouvelleBaseXiTrvEssai(3);
  BaseXiVlm::BasesXiVlm()[3] = autre.get();
  uint32_t cree = 99;
  EXPECT_TRUE(ServiceTrv_InfosBrevetEleve::Creer(5, 6, 0, cree));
  EXPECT_NE(cree, 0u);
  // The new record is current in its table.
  EXPECT_EQ(base->XiInfosBrevetEleve()->GestionCourant()->NumeroArticleCourant(), cree);
  EXPECT_FALSE(ServiceTrv_Eleve::ModifierIdPrv(5, 1));
  EXPECT_EQ(services.Appels(), (V{"InfosBrevetEleve.Creer 5 6 0"}));
  BaseXiVlm::BasesXiVlm()[3] = base.Base;
}

TEST(AppelsServices, InfosBrevetRefuseLaisseZero) {
  TBaseCouranteEssai base(0, true);
  TServicesDomaineEssai services(base.Base);
  services.Journal.Reponse = TypeReponseServiceEssai::Exception;
  uint32_t cree = 99;
  EXPECT_FALSE(ServiceTrv_InfosBrevetEleve::Creer(5, 6, 7, cree));
  EXPECT_EQ(cree, 0u);
}

// The text of a failed call (an exception or an error result) goes to the
// trace, after the wrapper's name.
TEST(AppelsServices, TraceDuTexteDeLException) {
  const std::filesystem::path fichier =
      std::filesystem::temp_directory_path() / ("appels-services-" + std::to_string(::getpid()) + ".log");
  std::filesystem::remove(fichier);
  {
    TTraceSimple trace(u"DebugME", false, 1, false, DepuisUtf8(fichier.string()));
    trace.Activer(1);
    TBaseCouranteEssai base(0, true);
    {
      TServicesDomaineEssai services(base.Base);
      services.Journal.Reponse = TypeReponseServiceEssai::Exception;
      EXPECT_FALSE(ServiceTrv_Eleve::ModifierIdPrv(1, 2));
      services.Journal.Reponse = TypeReponseServiceEssai::ResultatErreur;
      EXPECT_FALSE(ServiceTrv_Responsable::SupprimerTableau({4}));
    }
    EXPECT_FALSE(ServiceTrv_Responsable::Supprimer(3));
  }
  std::ifstream lecture(fichier);
  const std::string texte((std::istreambuf_iterator<char>(lecture)), std::istreambuf_iterator<char>());
  EXPECT_NE(texte.find("ServiceTrv_Eleve.ModifierIdPrv : refusé"), std::string::npos) << texte;
  // An error result's text too.
  EXPECT_NE(texte.find("ServiceTrv_Responsable.SupprimerTableau : refusé"), std::string::npos) << texte;
  EXPECT_NE(texte.find("ServiceTrv_Responsable.Supprimer : Service non recensé {B6BE6F80-F2FB-4A30-80D3-8EEB35339204}"),
            std::string::npos)
      << texte;
  std::filesystem::remove(fichier);
}

}  // namespace AppelsServicesTest
