#pragma once
// What the tests of the staff service share: a small school base with the
// real credentials, contact, staff-resource link and council convocation
// services on its list beside the staff service, and staff members made as
// the service expects them (own and workspace credentials with the logins
// ANom + ".propre" and ".ent", the table's defaults otherwise). Main thread
// only.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "base/BaseXiTrv.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/meetings/ImplServiceTrv_ConvocationConseil.h"
#include "services/people/ImplServiceTrv_Authentifiant.h"
#include "services/people/ImplServiceTrv_Coordonnees.h"
#include "services/people/ImplServiceTrv_Personnel.h"
#include "services/people/ImplServiceTrv_RelationPersonnelRessource.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DetenteursAuthentifiantsEssai.h"
#include "services/tests/LignesEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Personnel.h"

class TPersonnelsEssai : public TDetenteursAuthentifiantsEssai {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceAuthentifiant>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceCoordonnees>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationPersonnelRessource>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceConvocationConseil>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServicePersonnel>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServicePersonnel>(B.Liste());
  }
  void TearDown() override { Service.reset(); }

  TXiPersonnel& Personnels() const { return *Base().XiPersonnel(); }
  TypePersonnel Personnel(uint32_t ANumero) const { return LignesEssai::Lire(Personnels(), ANumero); }
  uint32_t Creer(const Chaine& ANom) {
    TypePersonnel personnel;
    Personnels().InitialiserArticle(personnel);
    personnel.Nom = ANom;
    personnel.NumeroAuthentifiant = NouvelAuthentifiant(GAut_Tarvik, ANom + u".propre");
    personnel.NumeroAuthentifiantENT = NouvelAuthentifiant(GAut_ENT, ANom + u".ent");
    const uint32_t numero = Personnels().Creer(personnel);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  // The row changed as stored, without the table's reference checks: a
  // member whose field designates no row.
  void ChangerBrut(uint32_t APersonnel, const std::function<void(TypePersonnel&)>& AChangement) {
    TypePersonnel personnel = Personnel(APersonnel);
    AChangement(personnel);
    ASSERT_TRUE(Personnels().ModifierArticle(APersonnel, personnel));
  }
  void Retirer(uint32_t APersonnel, uint32_t TypePersonnel::*AChamp) {
    ChangerBrut(APersonnel, [&](TypePersonnel& P) { P.*AChamp = 0; });
  }

  IPtr<IServicePersonnel> Service;
};
