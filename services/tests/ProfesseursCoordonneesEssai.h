#pragma once
// What the tests of the teachers' contact and credential changes share: a
// small school base with the real credentials, contact and teachers'
// services on its list, and teachers made as the service expects them (a
// constraints row, the fixture's permission profile and status, a subject of
// his name, and own, workspace and grade-book credentials with the logins
// ANom + ".prof", ".ent" and ".carnet"). Main thread only.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "base/BaseXiTrv.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/people/ImplServiceTrv_Authentifiant.h"
#include "services/people/ImplServiceTrv_Coordonnees.h"
#include "services/people/ImplServiceTrv_Professeur.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DetenteursAuthentifiantsEssai.h"
#include "services/tests/LignesEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Statut.h"

class TProfesseursCoordonneesEssai : public TDetenteursAuthentifiantsEssai {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceAuthentifiant>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceCoordonnees>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceProfesseur>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceProfesseur>(B.Liste());
    FAutorisation = LignesEssai::CreerLigne<TypeAutorisationProfesseur>(
        *Base().XiAutorisationProfesseur(), [](TypeAutorisationProfesseur& A) { A.Libelle = u"Essai"; });
    FStatut = LignesEssai::CreerLigne<TypeStatut>(*Base().XiStatut(), [](TypeStatut&) {});
  }
  void TearDown() override { Service.reset(); }

  TXiProfesseur& Professeurs() const { return *Base().XiProfesseur(); }
  TypeProfesseur Professeur(uint32_t ANumero) const { return LignesEssai::Lire(Professeurs(), ANumero); }
  uint32_t Creer(const Chaine& ANom) {
    TypeProfesseur professeur;
    Professeurs().InitialiserArticle(professeur);
    professeur.Nom = ANom;
    professeur.NumeroAuthentifiant = NouvelAuthentifiant(GAut_Tarvik, ANom + u".prof");
    professeur.NumeroAuthentifiantENT = NouvelAuthentifiant(GAut_ENT, ANom + u".ent");
    professeur.NumeroAuthentifiantTessarin = NouvelAuthentifiant(GAut_Tessarin, ANom + u".carnet");
    professeur.NumeroContraintes = LignesEssai::CreerLigne<TypeContraintesProfesseur>(
        *Base().XiContraintesProfesseur(), [](TypeContraintesProfesseur&) {});
    professeur.NumeroAutorisation = FAutorisation;
    professeur.NumeroStatut = FStatut;
    professeur.NumeroMatierePref = LignesEssai::CreerLigne<TypeMatiere>(*Base().XiMatiere(), [&](TypeMatiere& M) {
      M.Code = ANom;
      M.Libelle = ANom;
    });
    const uint32_t numero = Professeurs().Creer(professeur);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  // The reserved teacher the service refuses to change.
  uint32_t CreerParDefaut() {
    const uint32_t numero = Creer(u"DEFAUT");
    Professeurs().SetNumeroProfesseurVide(numero);
    return numero;
  }
  // The row changed as stored, without the table's reference checks: a
  // teacher whose field designates no row.
  void ChangerBrut(uint32_t AProfesseur, const std::function<void(TypeProfesseur&)>& AChangement) {
    TypeProfesseur professeur = Professeur(AProfesseur);
    AChangement(professeur);
    ASSERT_TRUE(Professeurs().ModifierArticle(AProfesseur, professeur));
  }
  void Retirer(uint32_t AProfesseur, uint32_t TypeProfesseur::*AChamp) {
    ChangerBrut(AProfesseur, [&](TypeProfesseur& P) { P.*AChamp = 0; });
  }

  IPtr<IServiceProfesseur> Service;

 private:
  uint32_t FAutorisation = 0;
  uint32_t FStatut = 0;
};
