#pragma once
// What the tests of the guardians' service share: a small school base with
// the real credentials, contact and guardians' services on its list, every
// other service the guardians' service calls as a recording double whose
// deletions remove the rows (so that a guardian's row can go), two
// civilities, and rows made straight in the tables (pupils, relations,
// rows that name a guardian). Main thread only.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_ConvocationConseil.h"
#include "services/interfaces/ServiceTrv_DisponibiliteRencontre.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteParticipantConseil.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_RelationEleveResponsable.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/interfaces/ServiceTrv_SMSEnvoye.h"
#include "services/interfaces/ServiceTrv_StatsUtilisateurInternet.h"
#include "services/people/ImplServiceTrv_Authentifiant.h"
#include "services/people/ImplServiceTrv_Coordonnees.h"
#include "services/people/ImplServiceTrv_Responsable.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/SecretsHexaEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"

namespace ResponsablesEssai {

inline std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

using SecretsHexaEssai::LoginHexa;
using SecretsHexaEssai::MotDePasseHexa;

// The action of a double whose deletions (Supprimer of one number,
// SupprimerTableau of an array) remove the rows from ATable.
inline TDoublesServices::TAction SupprimerLignes(const TDescriptionService& ADescription, TXiClientServeur_* ATable) {
  return [&ADescription, ATable](int32_t ASlot, void* const* AArguments) {
    const TDescriptionMethode& methode = ADescription.Methodes[ASlot];
    const Chaine nom = methode.Nom;
    if (nom == u"Supprimer" && methode.Resultat == nullptr)
      ATable->Supprimer(ArgumentService<uint32_t>(AArguments, 0));
    else if (nom == u"SupprimerTableau")
      for (const uint32_t numero : OuvertService<uint32_t>(AArguments, 1)) ATable->Supprimer(numero);
  };
}

class TResponsablesEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceAuthentifiant>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceCoordonnees>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceResponsable>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceResponsable>(B.Liste());
    Doubles = std::make_unique<TDoublesServices>(B.Liste());
    TBaseXiTrv& base = Base();
    Doubles->Simuler(DescriptionServiceRelationEleveResponsable,
                     SupprimerLignes(DescriptionServiceRelationEleveResponsable, base.XiRelationEleveResponsable()));
    Doubles->Simuler(DescriptionServiceStatsUtilisateurInternet,
                     SupprimerLignes(DescriptionServiceStatsUtilisateurInternet, base.XiStatsUtilisateurInternet()));
    Doubles->Simuler(DescriptionServiceInternetRelationActualitePublic,
                     SupprimerLignes(DescriptionServiceInternetRelationActualitePublic,
                                     base.XiInternetRelationActualitePublic()));
    Doubles->Simuler(DescriptionServiceConvocationConseil,
                     SupprimerLignes(DescriptionServiceConvocationConseil, base.XiConvocationConseil()));
    Doubles->Simuler(DescriptionServiceIndisponibiliteParticipantConseil,
                     SupprimerLignes(DescriptionServiceIndisponibiliteParticipantConseil,
                                     base.XiIndisponibiliteParticipantConseil()));
    Doubles->Simuler(DescriptionServiceDisponibiliteRencontre,
                     SupprimerLignes(DescriptionServiceDisponibiliteRencontre, base.XiDisponibiliteRencontre()));
    Doubles->Simuler(DescriptionServiceRencontre);
    Doubles->Simuler(DescriptionServiceModificationRessource,
                     SupprimerLignes(DescriptionServiceModificationRessource, base.XiModificationRessource()));
    Doubles->Simuler(DescriptionServicePublication,
                     SupprimerLignes(DescriptionServicePublication, base.XiPublication()));
    Doubles->Simuler(DescriptionServiceLettreEnvoyee);
    Doubles->Simuler(DescriptionServiceSMSEnvoye);
    Madame = LignesEssai::CreerLigne<TypeCivilite>(*base.XiCivilite(), [](TypeCivilite& C) { C.Nom = u"Mme"; });
    Monsieur = LignesEssai::CreerLigne<TypeCivilite>(*base.XiCivilite(), [](TypeCivilite& C) { C.Nom = u"M."; });
  }
  void TearDown() override { Service.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiResponsable& Responsables() const { return *Base().XiResponsable(); }
  TXiAuthentifiant& Authentifiants() const { return *Base().XiAuthentifiant(); }
  TXiCoordonnees& Coordonnees() const { return *Base().XiCoordonnees(); }
  TypeResponsable Responsable(uint32_t ANumero) const { return LignesEssai::Lire(Responsables(), ANumero); }
  TypeAuthentifiant Authentifiant(uint32_t ANumero) const { return LignesEssai::Lire(Authentifiants(), ANumero); }
  TypeCoordonnees Coordonnee(uint32_t ANumero) const { return LignesEssai::Lire(Coordonnees(), ANumero); }

  // A guardian made by the service.
  uint32_t Creer(const Chaine& ANom, const Chaine& AAdresse1 = u"1 rue Haute", const Chaine& APrenoms = u"Anne") {
    uint32_t numero = 0;
    Service->Creer(ANom, APrenoms, AAdresse1, Madame, numero);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  // The row changed as stored, without the table's reference checks.
  void ChangerBrut(uint32_t AResponsable, const std::function<void(TypeResponsable&)>& AChangement) {
    TypeResponsable responsable = Responsable(AResponsable);
    AChangement(responsable);
    ASSERT_TRUE(Responsables().ModifierArticle(AResponsable, responsable));
  }
  // A guardian without contact row.
  uint32_t SansCoordonnees(const Chaine& ANom) {
    const uint32_t responsable = Creer(ANom);
    const uint32_t coordonnees = Responsable(responsable).NumeroCoordonnees;
    ChangerBrut(responsable, [](TypeResponsable& R) { R.NumeroCoordonnees = 0; });
    EXPECT_TRUE(Coordonnees().Supprimer(coordonnees));
    return responsable;
  }
  // The guardian's contact row changed straight in its table.
  void ChangerCoordonnees(uint32_t AResponsable, const std::function<void(TypeCoordonnees&)>& AChangement) {
    LignesEssai::Changer(Coordonnees(), Responsable(AResponsable).NumeroCoordonnees, AChangement);
  }
  uint32_t Eleve(const Chaine& ANom) { return B.CreerEleve(ANom, 0); }
  uint32_t Relation(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
    TypeRelationEleveResponsable relation{};
    relation.NumeroEleve = AEleve;
    relation.NumeroResponsable = AResponsable;
    relation.ResponsableLegal = ARang;
    return LignesEssai::LigneBrute(*Base().XiRelationEleveResponsable(), relation);
  }

  TBaseServicesEssai B;
  std::unique_ptr<TDoublesServices> Doubles;
  IPtr<IServiceResponsable> Service;
  uint32_t Madame = 0;
  uint32_t Monsieur = 0;
};

}  // namespace ResponsablesEssai
