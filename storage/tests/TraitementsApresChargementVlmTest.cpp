#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/InformationApplication.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Competence.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_EtiquetteCours.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/ServiceTrv_Matiere.h"
#include "services/interfaces/ServiceTrv_MetaMatiere.h"
#include "services/interfaces/ServiceTrv_ParametresConfiguration.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_RelationExamenScolaireMetaMatiere.h"
#include "services/interfaces/ServiceTrv_SousItem.h"
#include "shell/OptionsProduits.h"
#include "storage/bases/NetBaseVlm.h"
#include "storage/bases/TraitementsApresChargementVlm.h"
#include "storage/common/TraitementsExternesBase.h"
#include "storage/tests/InterfaceUtilisateurBaseEssai.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/timetable/TableTrv_EtiquetteCours.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/marks/TableTrv_SousItem.h"

namespace TraitementsApresChargementVlmTest {

namespace {

// Stand-in of the domain services the treatments go through: each call is
// recorded and applied to the table as the real service would.
class TServicesEssai : public TObjetInterfacable,
                       public IServiceCoordonnees,
                       public IServiceAuthentifiant,
                       public IServiceEleve,
                       public IServiceParametresConfiguration {
 public:
  explicit TServicesEssai(TBaseXiVlm* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  std::vector<std::string> Appels;
  // Logins whose save is refused (taken in their new kind).
  std::vector<Chaine> LoginsRefuses;
  bool RefuserToutLogin = false;
  uint32_t EssaisLogin = 0;

  void CreerSurModele(TypeCoordonnees&, uint32_t&) override { throw Exception(u"inattendu"); }
  void ModifierSMSAutorise(uint32_t ANumero, bool ASMSAutorise) override {
    Appels.push_back("ModifierSMSAutorise");
    TypeCoordonnees coordonnees{};
    FBase->XiCoordonnees()->LireArticle(ANumero, coordonnees);
    coordonnees.SMSAutorise = ASMSAutorise;
    FBase->XiCoordonnees()->ModifierArticle(ANumero, coordonnees);
  }
  void ModifierTelephonePortable(uint32_t ANumero, const TypeTelephonePortable& ATelephone) override {
    Appels.push_back("ModifierTelephonePortable");
    TypeCoordonnees coordonnees{};
    FBase->XiCoordonnees()->LireArticle(ANumero, coordonnees);
    coordonnees.TelephonePortable = ATelephone;
    FBase->XiCoordonnees()->ModifierArticle(ANumero, coordonnees);
  }

  void Creer(TypeAuthentifiant&, uint32_t&) override { throw Exception(u"inattendu"); }
  void Modifier(uint32_t ANumero, const TypeAuthentifiant& AAuthentifiant, bool ARafraichirDate) override {
    ++EssaisLogin;
    EXPECT_FALSE(ARafraichirDate);
    const Chaine login = AAuthentifiant.Login.GetLogin();
    if (RefuserToutLogin) throw Exception(u"login refusé");
    for (const Chaine& refuse : LoginsRefuses)
      if (refuse == login) throw Exception(u"login refusé");
    Appels.push_back("ModifierAuthentifiant");
    FBase->XiAuthentifiant()->ModifierArticle(ANumero, AAuthentifiant);
  }

  IPtr<IResultat> ModifierExamenScolaireTableau(TOpenArray<uint32_t> AEleves, uint32_t AExamen,
                                                TypeOptionOperationTableau AOption) override {
    Appels.push_back("ModifierExamenScolaireTableau");
    EXPECT_EQ(AOption, OOT_ContinuerSiErreur);
    Examens.emplace_back(std::vector<uint32_t>(AEleves.begin(), AEleves.end()), AExamen);
    return nullptr;
  }
  std::vector<std::pair<std::vector<uint32_t>, uint32_t>> Examens;
  IPtr<IResultat> ModifierDernierEtablissementTableau(TOpenArray<uint32_t>, uint32_t,
                                                      TypeOptionOperationTableau) override {
    throw Exception(u"inattendu");
  }
  IPtr<IResultat> ModifierEtablissementAnneePrecedenteTableau(TOpenArray<uint32_t>, uint32_t,
                                                              TypeOptionOperationTableau) override {
    throw Exception(u"inattendu");
  }
  void ModifierEmailAutorise(uint32_t, bool AEmailAutorise) override {
    EXPECT_TRUE(AEmailAutorise);
    Appels.push_back("ModifierEmailAutorise");
  }

  void ModifierMiseAJourBrevet(bool AMiseAJourBrevet) override {
    EXPECT_TRUE(AMiseAJourBrevet);
    Appels.push_back("ModifierMiseAJourBrevet");
    FBase->ParametresConfiguration()->SetMiseAJourBrevet(AMiseAJourBrevet);
  }

  bool A(const std::string& AAppel) const {
    for (const std::string& appel : Appels)
      if (appel == AAppel) return true;
    return false;
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicesEssai, IServiceCoordonnees, IServiceAuthentifiant, IServiceEleve,
                              IServiceParametresConfiguration>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiVlm* FBase;
};

// A test base with the stand-in services; debug messages collected while
// the fixture lives.
struct TBaseEssai {
  TListeProxiesServicesInvocables Liste;
  std::unique_ptr<TBaseXiTrvEssai> Base = NouvelleBaseXiTrvEssai();
  TServicesEssai* Services = nullptr;
  TInterfaceUtilisateurEnregistreeEssai Utilisateur;
  TInterfaceUtilisateurBaseEssai* Interface = Utilisateur.Interface;
  bool DebugAvant = GOptionsApplication.debug;

  TBaseEssai() {
    Services = new TServicesEssai(Base.get());
    const IPtr<IInterface> garde(Services->CommeInterface());
    for (const TGUID& guid : {IServiceCoordonnees::IID, IServiceAuthentifiant::IID, IServiceEleve::IID,
                              IServiceParametresConfiguration::IID})
      Liste.RecenserProxy(guid, Services->CommeInterface());
    Base->SetServices(&Liste);
    GOptionsApplication.debug = true;
  }
  ~TBaseEssai() {
    GOptionsApplication.debug = DebugAvant;
    Base->SetServices(nullptr);
  }

  uint32_t Coordonnees(const Chaine& AIndicatif, const Chaine& APortable, uint8_t AOctetSMS) {
    TypeCoordonnees coordonnees{};
    coordonnees.TelephonePortable.Indicatif = AIndicatif;
    coordonnees.TelephonePortable.Numero = APortable;
    coordonnees.SMSAutorise = Boolean::DepuisOctet(AOctetSMS);
    return CreerLigne(*Base->XiCoordonnees(), coordonnees);
  }
  TypeCoordonnees LireCoordonnees(uint32_t ANumero) {
    TypeCoordonnees coordonnees{};
    Base->XiCoordonnees()->LireArticle(ANumero, coordonnees);
    return coordonnees;
  }
  uint32_t Authentifiant(const Chaine& ALogin, TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion) {
    TypeAuthentifiant authentifiant{};
    authentifiant.Login.SetLogin(ALogin);
    authentifiant.GenreAuthentifiant = AGenre;
    authentifiant.GenreConnexion = AConnexion;
    return CreerLigne(*Base->XiAuthentifiant(), authentifiant);
  }
  TypeAuthentifiant LireAuthentifiant(uint32_t ANumero) {
    TypeAuthentifiant authentifiant{};
    Base->XiAuthentifiant()->LireArticle(ANumero, authentifiant);
    return authentifiant;
  }
};

// The services of the staff, the inspectors and the internship masters
// (their operations clash by name: one stand-in each), recording the calls.
class TServicePersonnelEssai : public TObjetInterfacable, public IServicePersonnel {
 public:
  TServicePersonnelEssai() : TObjetInterfacable(true) {}
  std::vector<std::pair<uint32_t, TypeCoordonnees>> Coordonnees;
  IPtr<IResultat> Creer(const Chaine&, const Chaine&, uint32_t&) override { throw Exception(u"inattendu"); }
  void ModifierFonction(uint32_t, uint32_t) override { throw Exception(u"inattendu"); }
  void ModifierCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) override {
    Coordonnees.emplace_back(ANumero, ACoordonnees);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePersonnelEssai, IServicePersonnel>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TServiceInspecteurEssai : public TObjetInterfacable, public IServiceInspecteurPedagogique {
 public:
  TServiceInspecteurEssai() : TObjetInterfacable(true) {}
  std::vector<std::pair<uint32_t, TypeCoordonnees>> Coordonnees;
  void Creer(const Chaine&, const Chaine&, uint32_t&) override { throw Exception(u"inattendu"); }
  void ModifierCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) override {
    Coordonnees.emplace_back(ANumero, ACoordonnees);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceInspecteurEssai, IServiceInspecteurPedagogique>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TServiceMaitreDeStageEssai : public TObjetInterfacable, public IServiceMaitreDeStage {
 public:
  TServiceMaitreDeStageEssai() : TObjetInterfacable(true) {}
  std::vector<std::pair<uint32_t, std::string>> Appels;
  // A refusal for this master: the others are still treated.
  uint32_t MaitreRefuse = 0;
  void ModifierDestinataireCourrier(uint32_t ANumero, bool AValeur) override { Noter(ANumero, "Courrier", AValeur); }
  void ModifierDestinataireBulletin(uint32_t ANumero, bool AValeur) override { Noter(ANumero, "Bulletin", AValeur); }
  void ModifierSMSAutorise(uint32_t ANumero, bool AValeur) override { Noter(ANumero, "SMS", AValeur); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceMaitreDeStageEssai, IServiceMaitreDeStage>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  void Noter(uint32_t ANumero, const char* AChamp, bool AValeur) {
    EXPECT_TRUE(AValeur);
    if (ANumero == MaitreRefuse) throw Exception(u"refusé");
    Appels.emplace_back(ANumero, AChamp);
  }
};

// The services of the competence framework, the subjects and the course
// labels, applying each change to the table.
class TServicesReferentielEssai : public TObjetInterfacable,
                                  public IServiceCompetence,
                                  public IServiceSousItem,
                                  public IServiceMatiere,
                                  public IServiceEtiquetteCours {
 public:
  explicit TServicesReferentielEssai(TBaseXiVlm* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  std::vector<std::string> Appels;
  std::vector<std::pair<uint32_t, int32_t>> MetaMatieresParDefaut;

  void CreerSurModele(TypeCompetence&, uint32_t&) override { throw Exception(u"inattendu"); }
  void ModifierSurModele(uint32_t ANumero, TypeCompetence& ACompetence) override {
    Appels.push_back("ModifierCompetence");
    FBase->XiCompetence()->ModifierArticle(ANumero, ACompetence);
  }
  void Supprimer(uint32_t) override { throw Exception(u"inattendu"); }
  void Creer(uint32_t AElement, int32_t AOrdre, const Chaine& ALibelle, const Chaine& AIdCompetence, bool ADepuisXML,
             uint32_t& ANumeroCree) override {
    Appels.push_back("CreerCompetence");
    TypeCompetence competence{};
    competence.NumeroElementPilierDeCompetence = AElement;
    competence.Ordre = AOrdre;
    competence.Libelle = ALibelle;
    competence.IdCompetence = AIdCompetence;
    competence.DepuisXML = ADepuisXML;
    ANumeroCree = CreerLigne(*FBase->XiCompetence(), competence);
  }
  void ModifierCode(uint32_t, const Chaine&) override { throw Exception(u"inattendu"); }
  void ModifierTexteLibelle(uint32_t, const Chaine&) override { throw Exception(u"inattendu"); }
  void EchangerOrdre(uint32_t, uint32_t) override { throw Exception(u"inattendu"); }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) override {
    throw Exception(u"inattendu");
  }

  void CreerSurModele(TypeSousItem&, uint32_t&) override { throw Exception(u"inattendu"); }
  void Modifier(uint32_t ANumero, TypeSousItem& ASousItem) override {
    Appels.push_back("ModifierSousItem");
    FBase->XiSousItem()->ModifierArticle(ANumero, ASousItem);
  }

  void Creer(const Chaine&, const Chaine&, uint32_t, int32_t, bool, bool, uint32_t&) override {
    throw Exception(u"inattendu");
  }
  void AffecterMetaMatiereParDefaut(uint32_t ANumero, int32_t ACouleur) override {
    MetaMatieresParDefaut.emplace_back(ANumero, ACouleur);
  }

  void ModifierRaison(uint32_t, const Chaine&) override { throw Exception(u"inattendu"); }
  void CreerSurModele(TypeEtiquetteCours&, uint32_t&) override { throw Exception(u"inattendu"); }
  void ModifierSurModele(uint32_t ANumero, TypeEtiquetteCours& AEtiquette) override {
    Appels.push_back("ModifierEtiquette");
    FBase->XiEtiquetteCours()->ModifierArticle(ANumero, AEtiquette);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicesReferentielEssai, IServiceCompetence, IServiceSousItem, IServiceMatiere,
                              IServiceEtiquetteCours>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiVlm* FBase;
};

TServicesReferentielEssai* RecenserReferentielEssai(TListeProxiesServicesInvocables& AListe, TBaseXiVlm* ABase) {
  auto* services = new TServicesReferentielEssai(ABase);
  for (const TGUID& guid :
       {IServiceCompetence::IID, IServiceSousItem::IID, IServiceMatiere::IID, IServiceEtiquetteCours::IID})
    AListe.RecenserProxy(guid, services->CommeInterface());
  return services;
}

// The services of the exam certificate: pupils' records and meta-subjects;
// the exam / meta-subject relations apart (their deletions clash by name).
class TServicesBrevetEssai : public TObjetInterfacable, public IServiceInfosBrevetEleve, public IServiceMetaMatiere {
 public:
  TServicesBrevetEssai() : TObjetInterfacable(true) {}
  std::vector<std::pair<uint32_t, uint32_t>> InfosCreees;  // pupil, level
  std::vector<std::pair<uint32_t, TypeMetaMatiere>> MetaMatieresModifiees;

  void Creer(uint32_t AEleve, uint32_t APalier, uint32_t ARelation, uint32_t&) override {
    EXPECT_EQ(ARelation, 0u);
    InfosCreees.emplace_back(AEleve, APalier);
  }
  void ModifierAvisChefDEtablissement(uint32_t, uint32_t) override { throw Exception(u"inattendu"); }

  void CreerSurModele(TypeMetaMatiere&, uint32_t&) override { throw Exception(u"inattendu"); }
  void Creer(const Chaine&, const Chaine&, uint32_t, uint32_t&) override { throw Exception(u"inattendu"); }
  void Modifier(uint32_t ANumero, TypeMetaMatiere& AMetaMatiere, bool AForcer) override {
    EXPECT_TRUE(AForcer);
    MetaMatieresModifiees.emplace_back(ANumero, AMetaMatiere);
  }
  void ModifierLibelle(uint32_t, const Chaine&) override { throw Exception(u"inattendu"); }
  void ModifierCouleur(uint32_t, int32_t) override { throw Exception(u"inattendu"); }
  void ModifierPilierDeCompetence(uint32_t, uint32_t) override { throw Exception(u"inattendu"); }
  void Supprimer(uint32_t) override { throw Exception(u"inattendu"); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicesBrevetEssai, IServiceInfosBrevetEleve, IServiceMetaMatiere>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TServiceRelationsExamenEssai : public TObjetInterfacable, public IServiceRelationExamenScolaireMetaMatiere {
 public:
  TServiceRelationsExamenEssai() : TObjetInterfacable(true) {}
  std::vector<uint32_t> Supprimees;
  void AjouterMetaMatiereALExamenScolaire(uint32_t, uint32_t, uint32_t, const Chaine&, uint16_t, bool, bool,
                                          uint32_t&) override {
    throw Exception(u"inattendu");
  }
  void Supprimer(uint32_t ANumero) override { Supprimees.push_back(ANumero); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRelationsExamenEssai, IServiceRelationExamenScolaireMetaMatiere>(this, AIID,
                                                                                                       AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The domain layer's exam publication dates, counting its calls.
class TDatesBrevetEssai : public TObjetInterfacable, public IDatesPublicationBrevetBase {
 public:
  TDatesBrevetEssai() : TObjetInterfacable(true) {}
  int Appels = 0;
  void AppliquerDatesPublicationBrevet(TBaseXi*) override { ++Appels; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TDatesBrevetEssai, IDatesPublicationBrevetBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TypeVersion VersionEssai(std::initializer_list<uint8_t> ANumeros) {
  return Type_ProduitMorvaneKelsa::CreerVersion(TOpenArray<uint8_t>(ANumeros));
}

}  // namespace

TEST(TraitementsApresChargementVlm, SMSAutoriseCorrigeUneSeuleFois) {
  TBaseEssai essai;
  const uint32_t avecPortable = essai.Coordonnees(u"+33", u"0612345678", 2);
  const uint32_t sansPortable = essai.Coordonnees(u"+33", u"", 255);
  const uint32_t correct = essai.Coordonnees(u"+33", u"0612345678", 0);

  EXPECT_EQ(TraitementsApresChargementVlm::CorrigerSMSAutoriseCoordonnees(essai.Base.get()), 2u);
  EXPECT_EQ(essai.LireCoordonnees(avecPortable).SMSAutorise.Octet, 1);
  EXPECT_EQ(essai.LireCoordonnees(sansPortable).SMSAutorise.Octet, 0);
  EXPECT_EQ(essai.LireCoordonnees(correct).SMSAutorise.Octet, 0);
  ASSERT_EQ(essai.Interface->Messages.size(), 1u);
  EXPECT_EQ(essai.Interface->Messages[0], u"Coordonnées SMSAutorise corrigés : 2");

  // The second pass (a base of 12.0.0.3 runs it in both lists) finds nothing.
  essai.Services->Appels.clear();
  EXPECT_EQ(TraitementsApresChargementVlm::CorrigerSMSAutoriseCoordonnees(essai.Base.get()), 0u);
  EXPECT_TRUE(essai.Services->Appels.empty());
  EXPECT_EQ(essai.Interface->Messages.size(), 1u);
}

TEST(TraitementsApresChargementVlm, IndicatifsDesPortablesDOutreMer) {
  struct Cas {
    const char16_t* Portable;
    const char16_t* Indicatif;
    const char16_t* Attendu;
  };
  const Cas cas[] = {
      {u"06 94 12 34 56", u"+33", u"+594"},
      {u"0612345678", u"+33", u"+33"},
      {u"0690123456", u"+33", u"+590"},
      {u"0696 12 34 56", u"", u"+596"},
      {u"0692123456", u"+33", u"+262"},
      {u"0693123456", u"+33", u"+262"},
      {u"069", u"+33", u"+33"},
      {u"0694123456", u"+594", u"+594"},
      {u"06 9", u"+33", u"+33"},
  };
  TBaseEssai essai;
  std::vector<uint32_t> numeros;
  for (const Cas& c : cas) numeros.push_back(essai.Coordonnees(c.Indicatif, c.Portable, 0));

  EXPECT_EQ(TraitementsApresChargementVlm::CorrigerIndicatifsTelephone(essai.Base.get()), 5u);
  for (size_t i = 0; i < numeros.size(); ++i) {
    const TypeCoordonnees coordonnees = essai.LireCoordonnees(numeros[i]);
    EXPECT_EQ(coordonnees.TelephonePortable.Indicatif, cas[i].Attendu) << i;
    // The number itself is kept as it was written.
    EXPECT_EQ(coordonnees.TelephonePortable.Numero, cas[i].Portable) << i;
  }
  ASSERT_EQ(essai.Interface->Messages.size(), 1u);
  EXPECT_EQ(essai.Interface->Messages[0], u"5 indicatifs corrigés");
}

TEST(TraitementsApresChargementVlm, GenresConnexionEtSonMessage) {
  TBaseEssai essai;
  // A guardian whose own login has the teachers' kind and whose ENT login is
  // right; a teacher whose grade-book login is marked as a workspace one.
  TypeResponsable responsable{};
  responsable.Nom = u"DUPONT";
  responsable.IdPrv = cIdPrvResponsableAucun;
  responsable.NumeroAuthentifiant = essai.Authentifiant(u"DUPONT", GAut_Tarvik, GConnex_PersonnelProfs);
  responsable.NumeroAuthentifiantENT = essai.Authentifiant(u"DUPONT.ENT", GAut_ENT, GConnex_Resp);
  CreerLigne(*essai.Base->XiResponsable(), responsable);
  TypeResponsable autre{};
  autre.Nom = u"DURAND";
  autre.IdPrv = cIdPrvResponsableAucun;
  autre.NumeroAuthentifiant = essai.Authentifiant(u"DURAND", GAut_Tarvik, GConnex_Resp);
  autre.NumeroAuthentifiantENT = essai.Authentifiant(u"DURAND.ENT", GAut_ENT, GConnex_Resp);
  ASSERT_NE(CreerLigne(*essai.Base->XiResponsable(), autre), 0u);
  TypeProfesseur professeur{};
  professeur.NumeroAuthentifiant = essai.Authentifiant(u"MARTIN", GAut_Tarvik, GConnex_PersonnelProfs);
  professeur.NumeroAuthentifiantENT = essai.Authentifiant(u"MARTIN.ENT", GAut_Tarvik, GConnex_PersonnelProfs);
  professeur.NumeroAuthentifiantTessarin = essai.Authentifiant(u"MARTIN.NOTES", GAut_ENT, GConnex_PersonnelProfs);
  CreerLigne(*essai.Base->XiProfesseur(), professeur);
  // The guardian's login is taken in its new kind: it gets a counter.
  essai.Services->LoginsRefuses = {u"DUPONT"};

  EXPECT_EQ(TraitementsApresChargementVlm::CorrigerGenresConnexion(essai.Base.get()), 3u);

  const TypeAuthentifiant dupont = essai.LireAuthentifiant(responsable.NumeroAuthentifiant);
  EXPECT_EQ(dupont.GenreConnexion, GConnex_Resp);
  EXPECT_EQ(dupont.GenreAuthentifiant, GAut_Tarvik);
  EXPECT_EQ(dupont.Login.GetLogin(), u"DUPONT1");
  EXPECT_EQ(essai.LireAuthentifiant(professeur.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(essai.LireAuthentifiant(professeur.NumeroAuthentifiantTessarin).GenreAuthentifiant, GAut_Tessarin);
  EXPECT_EQ(essai.LireAuthentifiant(professeur.NumeroAuthentifiantTessarin).Login.GetLogin(), u"MARTIN.NOTES");

  const Chaine etoiles(102, u'*');
  const Chaine attendu = etoiles + u"\r\n---> Nombre total de responsables : 2\r\n" +
                         u"---> Genres Connexion / Authentifiant corrigés : 1 (Tarvik), 0 (ENT), 0 (CAS)\r\n" +
                         etoiles + u"\r\n" + etoiles + u"\r\n---> Nombre total de professeurs : 1\r\n" +
                         u"---> Genres Connexion / Authentifiant corrigés : 0 (Tarvik), 1 (ENT), 0 (CAS), " +
                         u"1 (Tessarin)\r\n" + etoiles;
  ASSERT_EQ(essai.Interface->Messages.size(), 1u);
  EXPECT_EQ(essai.Interface->Messages[0], attendu);

  // Nothing left to change: no message the second time.
  EXPECT_EQ(TraitementsApresChargementVlm::CorrigerGenresConnexion(essai.Base.get()), 0u);
  EXPECT_EQ(essai.Interface->Messages.size(), 1u);
}

TEST(TraitementsApresChargementVlm, GenresConnexionEssaisBornes) {
  TBaseEssai essai;
  TypeEleve eleve{};
  eleve.NumeroAuthentifiant = essai.Authentifiant(u"ELEVE", GAut_Tarvik, GConnex_Resp);
  CreerLigne(*essai.Base->XiEleve(), eleve);
  essai.Services->RefuserToutLogin = true;

  EXPECT_EQ(TraitementsApresChargementVlm::CorrigerGenresConnexion(essai.Base.get()), 0u);
  // The first save, then one per counter.
  EXPECT_EQ(essai.Services->EssaisLogin, 1 + TraitementsApresChargementVlm::cNombreMaxEssaisLoginTAC);
  const TypeAuthentifiant inchange = essai.LireAuthentifiant(eleve.NumeroAuthentifiant);
  EXPECT_EQ(inchange.GenreConnexion, GConnex_Resp);
  EXPECT_EQ(inchange.Login.GetLogin(), u"ELEVE");
  EXPECT_TRUE(essai.Interface->Messages.empty());
}

TEST(TraitementsApresChargementVlm, DeclenchementsSelonVersionLue) {
  struct Cas {
    std::initializer_list<uint8_t> Version;  // empty: the program's own
    bool MiseAJourBrevet;
    bool DatesBrevet, SMS, Email, Examens, Indicatifs;
  };
  const Cas cas[] = {
      {{11, 9, 9, 9}, true, true, true, true, true, true},
      {{12}, true, false, true, true, true, true},
      {{12, 0, 0, 4}, true, false, true, true, true, true},
      {{12, 0, 0, 5}, true, false, false, true, true, true},
      {{21, 0, 0, 1}, true, false, false, true, true, true},
      {{21, 0, 0, 2}, true, false, false, false, true, true},
      {{21, 0, 0, 12}, true, false, false, false, true, true},
      {{21, 0, 0, 13}, true, false, false, false, false, false},
      {{}, true, false, false, false, false, false},
      {{}, false, false, false, false, true, false},
  };
  auto* dates = new TDatesBrevetEssai();
  TSingletonDictionnaireExtensions::AjouterExtension(IDatesPublicationBrevetBase::IID,
                                                     IPtr<IInterface>(dates->CommeInterface()));
  for (const Cas& c : cas) {
    TBaseEssai essai;
    TNetBaseVlm netBase(0, nullptr, nullptr, nullptr, nullptr, 0, essai.Base.get());
    essai.Base->SetServices(&essai.Liste);
    essai.Coordonnees(u"+33", u"06 94 12 34 56", 2);
    TypeEleve eleve{};
    CreerLigne(*essai.Base->XiEleve(), eleve);
    essai.Base->ParametresConfiguration()->SetMiseAJourBrevet(c.MiseAJourBrevet);
    const TypeVersion version = c.Version.size() == 0 ? VersionProgramme() : VersionEssai(c.Version);
    const std::string nom = VersUtf8(Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(version, u".", 0));

    TraitementsApresChargementVlm::TraitementsApresChargement(&netBase, essai.Base.get(), version);

    EXPECT_EQ(dates->Appels, c.DatesBrevet ? 1 : 0) << nom;
    dates->Appels = 0;
    EXPECT_EQ(essai.Services->A("ModifierSMSAutorise"), c.SMS) << nom;
    EXPECT_EQ(essai.Services->A("ModifierEmailAutorise"), c.Email) << nom;
    EXPECT_EQ(essai.Services->A("ModifierMiseAJourBrevet"), c.Examens) << nom;
    EXPECT_EQ(essai.Services->A("ModifierTelephonePortable"), c.Indicatifs) << nom;
    essai.Base->SetServices(nullptr);
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IDatesPublicationBrevetBase::IID);
}

TEST(TraitementsApresChargementVlm, DroitsDePublipostageEtCourrier) {
  TBaseEssai essai;
  auto* personnels = new TServicePersonnelEssai();
  auto* inspecteurs = new TServiceInspecteurEssai();
  auto* maitres = new TServiceMaitreDeStageEssai();
  essai.Liste.RecenserProxy(IServicePersonnel::IID, personnels->CommeInterface());
  essai.Liste.RecenserProxy(IServiceInspecteurPedagogique::IID, inspecteurs->CommeInterface());
  essai.Liste.RecenserProxy(IServiceMaitreDeStage::IID, maitres->CommeInterface());

  const uint32_t avecSMS = essai.Coordonnees(u"+33", u"0612345678", 1);
  TypeMaitreDeStage complet{};
  complet.Nom = u"COMPLET";
  complet.DestinataireLettre = true;
  complet.DestinataireBulletin = true;
  complet.NumeroCoordonnees = avecSMS;
  TypeEntreprise entreprise{};
  complet.NumeroEntreprise = CreerLigne(*essai.Base->XiEntreprise(), entreprise);
  ASSERT_NE(CreerLigne(*essai.Base->XiMaitreDeStage(), complet), 0u);
  TypeMaitreDeStage sansBulletin = complet;
  sansBulletin.DestinataireBulletin = false;
  sansBulletin.Nom = u"SANSBULLETIN";
  const uint32_t maitreSansBulletin = CreerLigne(*essai.Base->XiMaitreDeStage(), sansBulletin);
  ASSERT_NE(maitreSansBulletin, 0u);
  TypeMaitreDeStage sansCoordonnees{};
  sansCoordonnees.Nom = u"SANSCOORDONNEES";
  sansCoordonnees.NumeroEntreprise = complet.NumeroEntreprise;
  sansCoordonnees.DestinataireLettre = true;
  sansCoordonnees.DestinataireBulletin = true;
  maitres->MaitreRefuse = CreerLigne(*essai.Base->XiMaitreDeStage(), sansCoordonnees);

  EXPECT_EQ(TraitementsApresChargementVlm::ForcerDroitsPublipostageMaitresDeStage(essai.Base.get()), 1u);
  const std::vector<std::pair<uint32_t, std::string>> attendus = {
      {maitreSansBulletin, "Courrier"}, {maitreSansBulletin, "Bulletin"}, {maitreSansBulletin, "SMS"}};
  EXPECT_EQ(maitres->Appels, attendus);
  ASSERT_EQ(essai.Interface->Messages.size(), 1u);
  EXPECT_EQ(essai.Interface->Messages[0], u"ForcerDroitsPublipostageMaitresDeStage corrigés : 1");

  TypeCoordonnees courrier{};
  courrier.CourrierPapierAutorise = true;
  TypePersonnel personnelAvecCourrier{};
  personnelAvecCourrier.Nom = u"AVECCOURRIER";
  personnelAvecCourrier.NumeroCoordonnees = CreerLigne(*essai.Base->XiCoordonnees(), courrier);
  ASSERT_NE(CreerLigne(*essai.Base->XiPersonnel(), personnelAvecCourrier), 0u);
  TypePersonnel personnelSansCoordonnees{};
  personnelSansCoordonnees.Nom = u"SANSCOORDONNEES";
  const uint32_t personnel = CreerLigne(*essai.Base->XiPersonnel(), personnelSansCoordonnees);
  TypeInspecteurPedagogique inspecteurAvecCourrier{};
  inspecteurAvecCourrier.NumeroCoordonnees = personnelAvecCourrier.NumeroCoordonnees;
  const uint32_t inspecteur = CreerLigne(*essai.Base->XiInspecteurPedagogique(), inspecteurAvecCourrier);
  ASSERT_NE(personnel, 0u);
  ASSERT_NE(inspecteur, 0u);

  EXPECT_EQ(TraitementsApresChargementVlm::AutoriserCourrierPersonnelsEtInspecteurs(essai.Base.get()), 2u);
  ASSERT_EQ(personnels->Coordonnees.size(), 1u);
  EXPECT_EQ(personnels->Coordonnees[0].first, personnel);
  EXPECT_TRUE(personnels->Coordonnees[0].second.CourrierPapierAutorise);
  EXPECT_FALSE(personnels->Coordonnees[0].second.SMSAutorise);
  // An inspector gets the three permissions.
  ASSERT_EQ(inspecteurs->Coordonnees.size(), 1u);
  EXPECT_EQ(inspecteurs->Coordonnees[0].first, inspecteur);
  EXPECT_TRUE(inspecteurs->Coordonnees[0].second.SMSAutorise);
  EXPECT_TRUE(inspecteurs->Coordonnees[0].second.EmailAutorise);
  EXPECT_TRUE(inspecteurs->Coordonnees[0].second.CourrierPapierAutorise);
}

TEST(TraitementsApresChargementVlm, ReferentielDesCompetences) {
  TBaseEssai essai;
  TServicesReferentielEssai* services = RecenserReferentielEssai(essai.Liste, essai.Base.get());
  TBaseXiVlm* base = essai.Base.get();
  TypePilierDeCompetence pilier{};
  pilier.Code = u"AUTOINI";
  const uint32_t numeroPilier = CreerLigne(*base->XiPilierDeCompetence(), pilier);
  TypePalier palier{};
  palier.Code = u"P3";
  const uint32_t numeroPalier = CreerLigne(*base->XiPalier(), palier);
  TypeElementPilierDeCompetence element{};
  element.NumeroPilierDeCompetence = numeroPilier;
  element.NumeroPalier = numeroPalier;
  element.Ordre = 1;
  const uint32_t numeroElement = CreerLigne(*base->XiElementPilierDeCompetence(), element);
  ASSERT_NE(numeroElement, 0u);

  // The self-assessment competence is created once, under that element.
  EXPECT_EQ(TraitementsApresChargementVlm::CreerCompetenceAutoEvaluation(base), 1u);
  const uint32_t creee = base->XiCompetence()->NumeroCompetenceDIdCompetence(u"2010AI1-3");
  ASSERT_NE(creee, 0u);
  TypeCompetence competence{};
  base->XiCompetence()->LireArticle(creee, competence);
  EXPECT_EQ(competence.NumeroElementPilierDeCompetence, numeroElement);
  EXPECT_EQ(competence.Ordre, 3);
  EXPECT_EQ(competence.Libelle,
            u"Savoir s\u2019autoévaluer et être capable de décrire ses intérêts, ses compétences et "
            u"ses acquis");
  EXPECT_TRUE(competence.DepuisXML);
  EXPECT_EQ(TraitementsApresChargementVlm::CreerCompetenceAutoEvaluation(base), 0u);

  // Sub-items: attached only when both ends exist.
  TypeCompetence ic1{};
  ic1.IdCompetence = u"IC1";
  ic1.Ordre = 1;
  const uint32_t numeroIC1 = CreerLigne(*base->XiCompetence(), ic1);
  ASSERT_NE(numeroIC1, 0u);
  TypeSousItem c14{};
  c14.Code = u"C1.4";
  c14.Libelle = c14.IdSousItem = u"C14";
  const uint32_t numeroC14 = CreerLigne(*base->XiSousItem(), c14);
  TypeSousItem c42{};
  c42.Code = u"C4.2";
  c42.Libelle = c42.IdSousItem = u"C42";
  c42.Ordre = 2;
  const uint32_t numeroC42 = CreerLigne(*base->XiSousItem(), c42);
  ASSERT_NE(numeroC14, 0u);
  ASSERT_NE(numeroC42, 0u);
  EXPECT_EQ(TraitementsApresChargementVlm::RattacherSousItemsAuxCompetences(base), 1u);
  TypeSousItem lu{};
  base->XiSousItem()->LireArticle(numeroC14, lu);
  EXPECT_EQ(lu.NumeroCompetence, numeroIC1);
  base->XiSousItem()->LireArticle(numeroC42, lu);
  EXPECT_EQ(lu.NumeroCompetence, 0u);

  // The two wrong outside identifiers, each only with its identifier.
  TypeCompetence ma7{};
  ma7.IdCompetence = u"MA7";
  ma7.IdLPC = u"3232";
  ma7.Ordre = 7;
  const uint32_t numeroMA7 = CreerLigne(*base->XiCompetence(), ma7);
  TypeCompetence autre{};
  autre.IdCompetence = u"XX";
  autre.IdLPC = u"2451";
  autre.Ordre = 8;
  const uint32_t numeroAutre = CreerLigne(*base->XiCompetence(), autre);
  ASSERT_NE(numeroMA7, 0u);
  ASSERT_NE(numeroAutre, 0u);
  EXPECT_EQ(TraitementsApresChargementVlm::CorrigerCodesCompetences(base), 1u);
  base->XiCompetence()->LireArticle(numeroMA7, competence);
  EXPECT_EQ(competence.IdLPC, u"323");
  base->XiCompetence()->LireArticle(numeroAutre, competence);
  EXPECT_EQ(competence.IdLPC, u"2451");
  EXPECT_EQ(services->Appels, (std::vector<std::string>{"CreerCompetence", "ModifierSousItem", "ModifierCompetence"}));
}

TEST(TraitementsApresChargementVlm, MatieresEtEtiquettes) {
  TBaseEssai essai;
  TServicesReferentielEssai* services = RecenserReferentielEssai(essai.Liste, essai.Base.get());
  TBaseXiVlm* base = essai.Base.get();
  TypeMetaMatiere avecLibelle{};
  avecLibelle.Libelle = u"FRANCAIS";
  const uint32_t numeroAvecLibelle = CreerLigne(*base->XiMetaMatiere(), avecLibelle);
  TypeMetaMatiere sansLibelle{};
  const uint32_t numeroSansLibelle = CreerLigne(*base->XiMetaMatiere(), sansLibelle);
  const auto matiere = [&](const Chaine& ALibelle, uint32_t AMeta) {
    TypeMatiere ligne{};
    ligne.Libelle = ALibelle;
    ligne.Code = ALibelle;
    ligne.NumeroMetaMatiere = AMeta;
    return CreerLigne(*base->XiMatiere(), ligne);
  };
  base->XiMatiere()->SetNumeroMatiereVide(matiere(u"", 0));
  matiere(u"FRANCAIS", numeroAvecLibelle);
  const uint32_t sansMeta = matiere(u"LATIN", 0);
  const uint32_t metaVide = matiere(u"GREC", numeroSansLibelle);
  const uint32_t metaAbsente = matiere(u"GEO", 99);

  EXPECT_EQ(TraitementsApresChargementVlm::CorrigerMetaMatieresDesMatieres(base), 3u);
  const std::vector<std::pair<uint32_t, int32_t>> attendus = {
      {sansMeta, 0xFFFF}, {metaVide, 0xFFFF}, {metaAbsente, 0xFFFF}};
  EXPECT_EQ(services->MetaMatieresParDefaut, attendus);
  ASSERT_EQ(essai.Interface->Messages.size(), 1u);
  EXPECT_EQ(essai.Interface->Messages[0], u"Correction MetaMatieres affectées à des matières : 3");

  TypeEtiquetteCours etiquette{};
  etiquette.Raison = u"Changement de salle";
  const uint32_t numeroEtiquette = CreerLigne(*base->XiEtiquetteCours(), etiquette);
  EXPECT_EQ(TraitementsApresChargementVlm::CorrigerEtiquetteChangementDeSalle(base), 1u);
  base->XiEtiquetteCours()->LireArticle(numeroEtiquette, etiquette);
  EXPECT_EQ(etiquette.OrigineCreation, OCEC_Pre_ChangementSalle);
  EXPECT_EQ(TraitementsApresChargementVlm::CorrigerEtiquetteChangementDeSalle(base), 0u);
}

TEST(TraitementsApresChargementVlm, ExamensEtInfosBrevet) {
  TBaseEssai essai;
  TBaseXiVlm* base = essai.Base.get();
  auto* brevet = new TServicesBrevetEssai();
  auto* relations = new TServiceRelationsExamenEssai();
  essai.Liste.RecenserProxy(IServiceInfosBrevetEleve::IID, brevet->CommeInterface());
  essai.Liste.RecenserProxy(IServiceMetaMatiere::IID, brevet->CommeInterface());
  essai.Liste.RecenserProxy(IServiceRelationExamenScolaireMetaMatiere::IID, relations->CommeInterface());

  const auto examen = [&](uint8_t AOrigine) {
    TypeExamenScolaire ligne{};
    ligne.OrigineCreation = static_cast<TypeOrigineCreationExamenScolaire>(AOrigine);
    ligne.Abreviation = UIntToStr(AOrigine);
    ligne.LibelleLong = ligne.Abreviation;
    return CreerLigne(*base->XiExamenScolaire(), ligne);
  };
  const uint32_t examen11 = examen(11);
  const uint32_t examen19 = examen(19);
  examen(20);  // no series 12: its pupils stay
  const auto eleve = [&](const Chaine& ANom, uint32_t AExamen) {
    TypeEleve ligne{};
    ligne.Nom = ANom;
    ligne.NumeroExamenScolaire = AExamen;
    return CreerLigne(*base->XiEleve(), ligne);
  };
  const uint32_t eleve1 = eleve(u"A", examen19);
  eleve(u"B", examen11);
  const uint32_t eleve3 = eleve(u"C", examen19);
  TypeRelationExamenScolaireMetaMatiere relation{};
  relation.NumeroExamenScolaire = examen11;
  const uint32_t numeroRelation = CreerLigne(*base->XiRelationExamenScolaireMetaMatiere(), relation);
  TypeMetaMatiere techno{};
  techno.OrigineCreation = static_cast<TypeOrigineCreationMetaMatiere>(22);
  techno.Libelle = u"TECHNO";
  const uint32_t numeroTechno = CreerLigne(*base->XiMetaMatiere(), techno);
  base->ParametresConfiguration()->SetMiseAJourBrevet(false);

  TraitementsApresChargementVlm::ReaffecterExamensScolaires(base);
  ASSERT_EQ(essai.Services->Examens.size(), 1u);
  EXPECT_EQ(essai.Services->Examens[0].first, (std::vector<uint32_t>{eleve1, eleve3}));
  EXPECT_EQ(essai.Services->Examens[0].second, examen11);
  EXPECT_EQ(relations->Supprimees, std::vector<uint32_t>{numeroRelation});
  ASSERT_EQ(brevet->MetaMatieresModifiees.size(), 1u);
  EXPECT_EQ(brevet->MetaMatieresModifiees[0].first, numeroTechno);
  EXPECT_EQ(brevet->MetaMatieresModifiees[0].second.Libelle, u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES");
  EXPECT_EQ(brevet->MetaMatieresModifiees[0].second.LibelleLong, u"TECHNO. SC. BIOLOGIQUES ET SC. PHYSIQUES");
  EXPECT_TRUE(base->ParametresConfiguration()->GetMiseAJourBrevet());

  // Exam records: one for each pupil without one at the level "P3".
  TypePalier palier{};
  palier.Code = u"P3";
  const uint32_t p3 = CreerLigne(*base->XiPalier(), palier);
  TypePalier autrePalier{};
  autrePalier.Code = u"P2";
  autrePalier.Libelle = u"P2";
  autrePalier.Ordre = 2;
  const uint32_t p2 = CreerLigne(*base->XiPalier(), autrePalier);
  TypeInfosBrevetEleve infos{};
  infos.NumeroEleve = eleve1;
  infos.NumeroPalier = p3;
  CreerLigne(*base->XiInfosBrevetEleve(), infos);
  infos.NumeroEleve = eleve3;
  infos.NumeroPalier = p2;
  CreerLigne(*base->XiInfosBrevetEleve(), infos);
  EXPECT_EQ(TraitementsApresChargementVlm::CreerInfosBrevet(base), 2u);
  EXPECT_EQ(brevet->InfosCreees.size(), 2u);
  for (const auto& creee : brevet->InfosCreees) {
    EXPECT_NE(creee.first, eleve1);
    EXPECT_EQ(creee.second, p3);
  }
  ASSERT_EQ(essai.Interface->Messages.size(), 1u);
  EXPECT_EQ(essai.Interface->Messages[0], u"Infos Brevet créées 2");
}

}  // namespace TraitementsApresChargementVlmTest
