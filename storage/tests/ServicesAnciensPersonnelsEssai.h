#pragma once
// A stand-in for the domain services that the readers of old timetable and
// grades bases call while they turn old people tables into today's rows:
// each creation writes the row straight into the test base's table (with a
// new ident) and records its arguments; a refusal can be asked per
// operation. Test code only.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_ConvocationConseil.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "services/interfaces/ServiceTrv_FonctionEntreprise.h"
#include "services/interfaces/ServiceTrv_FonctionPersonnel.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_RelationEleveResponsable.h"
#include "services/interfaces/ServiceTrv_Ville.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"

namespace ServicesAnciensPersonnelsEssai {

// One convocation asked for.
struct TConvocationEssai {
  uint32_t Conseil;
  TypeGenreConvocationConseil Genre;
  uint32_t Convoque;
};

class TServicesAnciensPersonnelsEssai : public TObjetInterfacable,
                                        public IServicePersonnel,
                                        public IServiceFonctionPersonnel,
                                        public IServiceCoordonnees,
                                        public IServiceConvocationConseil {
 public:
  explicit TServicesAnciensPersonnelsEssai(TBaseXiTrv* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  // Registers every interface in AListe.
  void Recenser(TListeProxiesServicesInvocables& AListe) {
    AListe.RecenserProxy(IServicePersonnel::IID, static_cast<IServicePersonnel*>(this));
    AListe.RecenserProxy(IServiceFonctionPersonnel::IID, static_cast<IServiceFonctionPersonnel*>(this));
    AListe.RecenserProxy(IServiceCoordonnees::IID, static_cast<IServiceCoordonnees*>(this));
    AListe.RecenserProxy(IServiceConvocationConseil::IID, static_cast<IServiceConvocationConseil*>(this));
  }

  // ---- IServicePersonnel
  IPtr<IResultat> Creer(const Chaine& ANom, const Chaine& APrenom, uint32_t& ANumeroCree) override {
    TypePersonnel personnel;
    FBase->XiPersonnel()->InitialiserArticle(personnel);
    personnel.Nom = ANom;
    personnel.Prenom = APrenom;
    ANumeroCree = CreerLigne(*FBase->XiPersonnel(), personnel);
    return nullptr;
  }
  void ModifierFonction(uint32_t, uint32_t) override {}
  IPtr<IResultat> CreerEntierement(TypeOrigineCreationPersonnel AOrigineCreation, const Chaine& ANom,
                                   const Chaine& APrenom, uint32_t ANumeroCivilite, uint32_t ANumeroFonction,
                                   uint32_t ANumeroAuthentifiant, uint32_t ANumeroAuthentifiantCAS,
                                   uint32_t ANumeroCoordonnees, uint32_t ANumeroAutorisation, bool AAutoriseSanction,
                                   bool APresidentConseil, bool ADestinataireInfosGenerales,
                                   bool ADestinataireInfosParent, uint32_t& ANumeroCree) override {
    Refuser("CreerEntierement");
    TypePersonnel personnel;
    FBase->XiPersonnel()->InitialiserArticle(personnel);
    personnel.OrigineCreation = AOrigineCreation;
    personnel.Nom = ANom;
    personnel.Prenom = APrenom;
    personnel.NumeroCivilite = ANumeroCivilite;
    personnel.NumeroFonction = ANumeroFonction;
    personnel.NumeroAuthentifiant = ANumeroAuthentifiant;
    personnel.NumeroAuthentifiantCAS = ANumeroAuthentifiantCAS;
    personnel.NumeroCoordonnees = ANumeroCoordonnees;
    personnel.NumeroAutorisation = ANumeroAutorisation;
    personnel.AutoriseSanction = AAutoriseSanction;
    personnel.PresidentConseil = APresidentConseil;
    personnel.DestinataireInfosGenerales = ADestinataireInfosGenerales;
    personnel.DestinataireInfosParent = ADestinataireInfosParent;
    ANumeroCree = CreerLigne(*FBase->XiPersonnel(), personnel);
    FPersonnelsCrees.push_back(ANumeroCree);

    return nullptr;
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption) override {
    FOptionSuppression = AOption;
    for (uint32_t numero : ANumeros) {
      FPersonnelsSupprimes.push_back(numero);
      FBase->XiPersonnel()->Supprimer(numero);
    }
    return nullptr;
  }

  // ---- IServiceFonctionPersonnel
  void CreerSurModele(TypeFonctionPersonnel& AFonction, uint32_t& ANumeroCree) override {
    Refuser("FonctionCreerSurModele");
    ANumeroCree = CreerLigne(*FBase->XiFonctionPersonnel(), AFonction);
  }
  void Creer(const Chaine& ANom, TypeGenreFonctionPersonnel AGenreFonction, uint32_t& ANumeroCree) override {
    Refuser("FonctionCreer");
    TypeFonctionPersonnel fonction;
    FBase->XiFonctionPersonnel()->InitialiserArticle(fonction);
    fonction.Nom = ANom;
    fonction.GenreFonction = AGenreFonction;
    ANumeroCree = CreerLigne(*FBase->XiFonctionPersonnel(), fonction);
  }

  // ---- IServiceCoordonnees
  void CreerSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override {
    Refuser("CoordonneesCreerSurModele");
    ANumeroCree = CreerLigne(*FBase->XiCoordonnees(), ACoordonnees);
    FCoordonneesCreees.push_back(ANumeroCree);
  }

  // ---- IServiceConvocationConseil
  void CreerObligatoire(uint32_t ANumeroConseil, const TypeGenreConvocationConseil& AGenreConvoque, uint32_t ANumeroConvoque,
                        uint32_t& ANumeroCree) override {
    Refuser("CreerObligatoire");
    FConvocations.push_back({ANumeroConseil, AGenreConvoque, ANumeroConvoque});
    ANumeroCree = static_cast<uint32_t>(FConvocations.size());
  }

  // The operations that refuse (raise an Exception) when called.
  std::set<std::string> FRefus;
  std::vector<uint32_t> FPersonnelsCrees;
  std::vector<uint32_t> FPersonnelsSupprimes;
  TypeOptionOperationTableau FOptionSuppression = OOT_AnnulerSiErreur;
  std::vector<uint32_t> FCoordonneesCreees;
  std::vector<TConvocationEssai> FConvocations;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicesAnciensPersonnelsEssai, IServicePersonnel, IServiceFonctionPersonnel,
                              IServiceCoordonnees, IServiceConvocationConseil>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  void Refuser(const std::string& AOperation) {
    if (FRefus.count(AOperation) != 0) throw Exception(u"Refus " + DepuisUtf8(AOperation));
  }

  TBaseXiTrv* FBase;
};

// One relation asked for.
struct TRelationEssai {
  uint32_t Eleve;
  uint32_t Responsable;
  uint32_t LienParente;
  bool DestinataireBulletin;
  bool DestinataireInfosEleve;
  bool DestinataireInfosProfesseur;
  bool DestinataireInfosRencontre;
  uint32_t ResponsableLegal;
};

// One teacher rewrite asked for.
struct TModificationProfesseurEssai {
  uint32_t Professeur;
  TypeProfesseur Article;
  bool AvecCoordonnees;
  TypeCoordonnees Coordonnees;
  TypeAuthentifiant Authentifiant;
};

class TServicesAnciensAutresEssai : public TObjetInterfacable,
                                    public IServiceEtablissement,
                                    public IServiceProfesseur,
                                    public IServiceRelationEleveResponsable,
                                    public IServiceVille,
                                    public IServiceFonctionEntreprise,
                                    public IServiceAuthentifiant,
                                    public IServiceInspecteurPedagogique {
 public:
  explicit TServicesAnciensAutresEssai(TBaseXiTrv* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void Recenser(TListeProxiesServicesInvocables& AListe) {
    AListe.RecenserProxy(IServiceEtablissement::IID, static_cast<IServiceEtablissement*>(this));
    AListe.RecenserProxy(IServiceProfesseur::IID, static_cast<IServiceProfesseur*>(this));
    AListe.RecenserProxy(IServiceRelationEleveResponsable::IID, static_cast<IServiceRelationEleveResponsable*>(this));
    AListe.RecenserProxy(IServiceVille::IID, static_cast<IServiceVille*>(this));
    AListe.RecenserProxy(IServiceFonctionEntreprise::IID, static_cast<IServiceFonctionEntreprise*>(this));
    AListe.RecenserProxy(IServiceAuthentifiant::IID, static_cast<IServiceAuthentifiant*>(this));
    AListe.RecenserProxy(IServiceInspecteurPedagogique::IID, static_cast<IServiceInspecteurPedagogique*>(this));
  }

  // ---- IServiceEtablissement
  void CreerSurModele(TypeEtablissement& AEtablissement, uint32_t& ANumeroCree) override {
    Refuser("EtablissementCreerSurModele");
    ANumeroCree = CreerLigne(*FBase->XiEtablissement(), AEtablissement);
  }
  void Creer(const Chaine& ANom, const Chaine& ANumeroRNE, TypeUtilisationsEtablissement AUtilisation,
             uint32_t& ANumeroCree) override {
    Refuser("EtablissementCreer");
    TypeEtablissement etablissement;
    FBase->XiEtablissement()->InitialiserArticle(etablissement);
    etablissement.Nom = ANom;
    etablissement.NumeroRNE = ANumeroRNE;
    etablissement.Utilisation = AUtilisation;
    ANumeroCree = CreerLigne(*FBase->XiEtablissement(), etablissement);
  }
  void ModifierUtilisation(uint32_t, TypeUtilisationsEtablissement) override {}
  // Written into the establishment's own coordinates row, as the
  // establishment queries read it back.
  void ModifierCoordonnees(uint32_t ANumeroEtablissement, const TypeCoordonneesEtablissement& ACoordonnees) override {
    Refuser("ModifierCoordonnees");
    TypeEtablissement etablissement;
    FBase->XiEtablissement()->LireArticle(ANumeroEtablissement, etablissement);
    TypeCoordonnees coordonnees;
    FBase->XiCoordonnees()->InitialiserArticle(coordonnees);
    coordonnees.Adresse1 = ACoordonnees.Adresse1;
    coordonnees.CodePostal = ACoordonnees.CodePostal;
    coordonnees.NumeroVille = ACoordonnees.NumeroVille;
    coordonnees.NumeroDepartement = ACoordonnees.NumeroDepartement;
    coordonnees.TelephoneFixe = ACoordonnees.TelSecretariat;
    coordonnees.TelephonePortable.Numero = ACoordonnees.TelScolarite;
    coordonnees.AutreTelephone = ACoordonnees.Fax;
    if (etablissement.NumeroCoordonnees == 0) {
      etablissement.NumeroCoordonnees = CreerLigne(*FBase->XiCoordonnees(), coordonnees);
      FBase->XiEtablissement()->ModifierArticle(ANumeroEtablissement, etablissement);
    } else {
      TypeCoordonnees ancien;
      FBase->XiCoordonnees()->LireArticle(etablissement.NumeroCoordonnees, ancien);
      coordonnees.Ident = ancien.Ident;
      FBase->XiCoordonnees()->ModifierArticle(etablissement.NumeroCoordonnees, coordonnees);
    }
    FCoordonneesEtablissements.push_back(ACoordonnees);
  }

  // ---- IServiceProfesseur
  void CreerAvecInfosCompletAvecAuthEtContraintesDef(
      const Chaine&, const Chaine&, const Chaine&, const Chaine&, int32_t, uint32_t, uint32_t, const Chaine&,
      uint32_t, const TypeDuree&, const TypeDuree&, const TypeDuree&, const TypeDuree&, bool, uint32_t, uint32_t,
      TDateTime, uint32_t, const Chaine&, uint32_t, const Chaine&, const Chaine&, TDateTime, double, uint32_t,
      uint32_t, uint32_t, uint32_t, const Chaine&, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t,
      uint32_t, TypeSupport, TDateTime, TDateTime, TDateTime, uint32_t, const Chaine&, const Chaine&, bool,
      const Chaine&, TDateTime, const TypeTableauTentativeConnexionCompte&, bool, bool, uint32_t&) override {}
  void ModifierMotDePasseTessarin(uint32_t, const Chaine&, bool) override {}
  void ModifierSurModeleAvecCoordonneesEtAuthentifiant(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur,
                                                       TypeCoordonnees& ACoordonnees,
                                                       TypeAuthentifiant& AAuthentifiant, bool) override {
    Refuser("ModifierProfesseur");
    FModificationsProfesseurs.push_back({ANumeroProfesseur, AProfesseur, true, ACoordonnees, AAuthentifiant});
  }
  void ModifierSurModeleAvecAuthentifiant(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur,
                                          TypeAuthentifiant& AAuthentifiant, bool) override {
    Refuser("ModifierProfesseur");
    FModificationsProfesseurs.push_back({ANumeroProfesseur, AProfesseur, false, TypeCoordonnees{}, AAuthentifiant});
  }

  // ---- IServiceRelationEleveResponsable
  void CreerSurModele(TypeRelationEleveResponsable& ARelation, uint32_t& ANumeroCree) override {
    ANumeroCree = CreerLigne(*FBase->XiRelationEleveResponsable(), ARelation);
  }
  void CreerAvecInfosComplet(uint32_t ANumeroEleve, uint32_t ANumeroResponsable, uint32_t ANumeroLienParente,
                             bool ADestinataireBulletin, bool ADestinataireInfosEleve,
                             bool ADestinataireInfosProfesseur, bool ADestinataireInfosRencontre,
                             uint32_t AResponsableLegal, uint32_t& ANumeroCree) override {
    Refuser("CreerAvecInfosComplet");
    FRelations.push_back({ANumeroEleve, ANumeroResponsable, ANumeroLienParente, ADestinataireBulletin,
                          ADestinataireInfosEleve, ADestinataireInfosProfesseur, ADestinataireInfosRencontre,
                          AResponsableLegal});
    ANumeroCree = static_cast<uint32_t>(FRelations.size());
  }

  // ---- IServiceVille
  void Creer(const Chaine& ALibelle, uint32_t ANumeroDepartement, uint32_t& ANumeroCree) override {
    TypeVille ville{};
    ville.Libelle = ALibelle;
    ville.NumeroDepartement = ANumeroDepartement;
    ANumeroCree = CreerLigne(*FBase->XiVille(), ville);
  }

  // ---- IServiceFonctionEntreprise
  void Creer(const Chaine& ANom, uint32_t& ANumeroCree) override {
    Refuser("FonctionEntrepriseCreer");
    TypeFonctionEntreprise fonction{};
    fonction.Nom = ANom;
    ANumeroCree = CreerLigne(*FBase->XiFonctionEntreprise(), fonction);
  }

  // ---- IServiceAuthentifiant
  void Creer(TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) override {
    Refuser("AuthentifiantCreer");
    ANumeroCree = CreerLigne(*FBase->XiAuthentifiant(), AAuthentifiant);
    FAuthentifiantsCrees.push_back(ANumeroCree);
  }
  void Modifier(uint32_t, const TypeAuthentifiant&, bool) override {}

  // ---- IServiceInspecteurPedagogique
  void Creer(const Chaine&, const Chaine&, uint32_t&) override {}
  void CreerSurModele(TypeInspecteurPedagogique& AInspecteur, uint32_t& ANumeroCree) override {
    Refuser("InspecteurCreerSurModele");
    ANumeroCree = CreerLigne(*FBase->XiInspecteurPedagogique(), AInspecteur);
  }

  std::set<std::string> FRefus;
  std::vector<TypeCoordonneesEtablissement> FCoordonneesEtablissements;
  std::vector<TModificationProfesseurEssai> FModificationsProfesseurs;
  std::vector<TRelationEssai> FRelations;
  std::vector<uint32_t> FAuthentifiantsCrees;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicesAnciensAutresEssai, IServiceEtablissement, IServiceProfesseur,
                              IServiceRelationEleveResponsable, IServiceVille, IServiceFonctionEntreprise,
                              IServiceAuthentifiant, IServiceInspecteurPedagogique>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  void Refuser(const std::string& AOperation) {
    if (FRefus.count(AOperation) != 0) throw Exception(u"Refus " + DepuisUtf8(AOperation));
  }

  TBaseXiTrv* FBase;
};

}  // namespace ServicesAnciensPersonnelsEssai
