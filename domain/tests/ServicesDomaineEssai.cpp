#include "domain/tests/ServicesDomaineEssai.h"

#include <cmath>

#include "base/BaseXiTrv.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Erreur.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_Departement.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "services/interfaces/ServiceTrv_Matiere.h"
#include "services/interfaces/ServiceTrv_MetaMatiere.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceTrv_Ville.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_Service.h"

namespace ServicesDomaineEssai {

std::string Nombre(uint64_t AValeur) { return std::to_string(AValeur); }

// Dates as whole days since 1899-12-30.
std::string Date(double ADate) { return std::to_string(static_cast<int64_t>(std::floor(ADate))); }

std::string Texte(const Chaine& ATexte) { return VersUtf8(ATexte); }

// What every stand-in shares: the journal, the base, and the answers.
class TServiceDomaineEssai : public TObjetInterfacable {
 public:
  TServiceDomaineEssai(TJournalServicesEssai& AJournal, TBaseXiTrv* ABase)
      : TObjetInterfacable(true), FJournal(AJournal), FBase(ABase) {}

 protected:
  void Noter(const std::string& AAppel) {
    FJournal.Appels.push_back(AAppel);
    if (FJournal.Reponse == TypeReponseServiceEssai::Exception || FJournal.Refus.count(AAppel) > 0)
      throw Exception(u"refusé");
  }
  // An array operation: nil when it went, an error result in that mode.
  bool ResultatErreur() const { return FJournal.Reponse == TypeReponseServiceEssai::ResultatErreur; }
  IPtr<IResultat> Erreur() { return IPtr<IResultat>(new TErreur(u"refusé")); }

  TJournalServicesEssai& FJournal;
  TBaseXiTrv* FBase;
};

class TServiceEleveDomaineEssai : public TServiceDomaineEssai, public IServiceEleve {
 public:
  using TServiceDomaineEssai::TServiceDomaineEssai;
  void ModifierASSR1(uint32_t ANumeroEleve, TypeEtatAttestation AASSR1) override {
    Noter("Eleve.ModifierASSR1 " + Nombre(ANumeroEleve) + " " + Nombre(AASSR1));
  }
  void ModifierASSR2(uint32_t ANumeroEleve, TypeEtatAttestation AASSR2) override {
    Noter("Eleve.ModifierASSR2 " + Nombre(ANumeroEleve) + " " + Nombre(AASSR2));
  }
  IPtr<IResultat> ModifierDernierEtablissementTableau(TOpenArray<uint32_t> ATableau, uint32_t ANumero,
                                                      TypeOptionOperationTableau AOption) override {
    Noter("Eleve.ModifierDernierEtablissementTableau " + TexteTableauEssai(ATableau) + " " + Nombre(ANumero) + " " +
          Nombre(AOption));
    return ResultatErreur() ? Erreur() : IPtr<IResultat>();
  }
  void ModifierEmailAutorise(uint32_t ANumeroEleve, bool AEmailAutorise) override {
    Noter("Eleve.ModifierEmailAutorise " + Nombre(ANumeroEleve) + " " + Nombre(AEmailAutorise));
  }
  IPtr<IResultat> ModifierEtablissementAnneePrecedenteTableau(TOpenArray<uint32_t> ATableau, uint32_t ANumero,
                                                              TypeOptionOperationTableau AOption) override {
    Noter("Eleve.ModifierEtablissementAnneePrecedenteTableau " + TexteTableauEssai(ATableau) + " " +
          Nombre(ANumero) + " " + Nombre(AOption));
    return ResultatErreur() ? Erreur() : IPtr<IResultat>();
  }
  IPtr<IResultat> ModifierExamenScolaireTableau(TOpenArray<uint32_t> ATableau, uint32_t ANumero,
                                                TypeOptionOperationTableau AOption) override {
    Noter("Eleve.ModifierExamenScolaireTableau " + TexteTableauEssai(ATableau) + " " + Nombre(ANumero) + " " +
          Nombre(AOption));
    return ResultatErreur() ? Erreur() : IPtr<IResultat>();
  }
  void ModifierIdPrv(uint32_t ANumeroEleve, uint32_t AIdPrv) override {
    Noter("Eleve.ModifierIdPrv " + Nombre(ANumeroEleve) + " " + Nombre(AIdPrv));
  }
  void ModifierLoginCAS(uint32_t ANumeroEleve, const Chaine& ALoginCAS) override {
    Noter("Eleve.ModifierLoginCAS " + Nombre(ANumeroEleve) + " " + Texte(ALoginCAS));
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEleveDomaineEssai, IServiceEleve>(this, AIID, AObj) ||
           TServiceDomaineEssai::ChercherInterface(AIID, AObj);
  }
};

class TServiceInfosBrevetDomaineEssai : public TServiceDomaineEssai, public IServiceInfosBrevetEleve {
 public:
  using TServiceDomaineEssai::TServiceDomaineEssai;
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroPalier, uint32_t ANumeroRelationElevePilier,
             uint32_t& ANumeroCree) override {
    Noter("InfosBrevetEleve.Creer " + Nombre(ANumeroEleve) + " " + Nombre(ANumeroPalier) + " " +
          Nombre(ANumeroRelationElevePilier));
    TypeInfosBrevetEleve infos{};
    infos.NumeroEleve = ANumeroEleve;
    infos.NumeroPalier = ANumeroPalier;
    infos.NumeroRelationElevePilier = ANumeroRelationElevePilier;
    ANumeroCree = CreerLigne(*FBase->XiInfosBrevetEleve(), infos);
  }
  void ModifierAvisChefDEtablissement(uint32_t ANumero, uint32_t ANumeroAvis) override {
    Noter("InfosBrevetEleve.ModifierAvisChefDEtablissement " + Nombre(ANumero) + " " + Nombre(ANumeroAvis));
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceInfosBrevetDomaineEssai, IServiceInfosBrevetEleve>(this, AIID, AObj) ||
           TServiceDomaineEssai::ChercherInterface(AIID, AObj);
  }
};

class TServiceRelationRessourceDomaineEssai : public TServiceDomaineEssai, public IServiceRelationRessourceEleve {
 public:
  using TServiceDomaineEssai::TServiceDomaineEssai;
  IPtr<IResultat> ModifierDateDebutTableau(TOpenArray<uint32_t> ATableau, TDateTime ADateDebut,
                                           TypeOptionOperationTableau AOption) override {
    Noter("RelationRessourceEleve.ModifierDateDebutTableau " + TexteTableauEssai(ATableau) + " " + Date(ADateDebut) +
          " " + Nombre(AOption));
    if (ResultatErreur()) return Erreur();
    Modifier(ATableau, [&](TypeRelationRessourceEleve& R) { R.DateDebut = ADateDebut; });
    return IPtr<IResultat>();
  }
  IPtr<IResultat> ModifierDateFinTableau(TOpenArray<uint32_t> ATableau, TDateTime ADateFin,
                                         TypeOptionOperationTableau AOption) override {
    Noter("RelationRessourceEleve.ModifierDateFinTableau " + TexteTableauEssai(ATableau) + " " + Date(ADateFin) +
          " " + Nombre(AOption));
    if (ResultatErreur()) return Erreur();
    Modifier(ATableau, [&](TypeRelationRessourceEleve& R) { R.DateFin = ADateFin; });
    return IPtr<IResultat>();
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableau, bool AGestionParEleve, bool ASupprimerLiensAuto,
                                   bool AGestionEleveDelegue, TypeOptionOperationTableau AOption) override {
    Noter("RelationRessourceEleve.SupprimerTableau " + TexteTableauEssai(ATableau) + " " +
          Nombre(AGestionParEleve) + Nombre(ASupprimerLiensAuto) + Nombre(AGestionEleveDelegue) + " " +
          Nombre(AOption));
    if (ResultatErreur()) return Erreur();
    TXiRelationRessourceEleve* relations = FBase->XiRelationRessourceEleve();
    for (const uint32_t numero : ATableau)
      if (relations->ArticleExiste(numero)) relations->Supprimer(numero);
    return IPtr<IResultat>();
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRelationRessourceDomaineEssai, IServiceRelationRessourceEleve>(this, AIID,
                                                                                                     AObj) ||
           TServiceDomaineEssai::ChercherInterface(AIID, AObj);
  }

 private:
  template <class TChangement>
  void Modifier(TOpenArray<uint32_t> ATableau, TChangement&& AChangement) {
    TXiRelationRessourceEleve* relations = FBase->XiRelationRessourceEleve();
    for (const uint32_t numero : ATableau) {
      TypeRelationRessourceEleve relation;
      if (!relations->TryLireArticle(numero, relation)) continue;
      AChangement(relation);
      relations->ModifierArticle(numero, relation);
    }
  }
};

class TServiceResponsableDomaineEssai : public TServiceDomaineEssai, public IServiceResponsable {
 public:
  using TServiceDomaineEssai::TServiceDomaineEssai;
  void CreerAvecInfosComplet(const Chaine& ANom, const Chaine&, uint32_t, uint32_t, uint32_t, uint32_t, bool, bool,
                             uint32_t, uint32_t, uint32_t, TypeCoordonnees&, TypeAuthentifiant&, TypeAuthentifiant&,
                             uint32_t& ANumeroCree) override {
    Noter("Responsable.CreerAvecInfosComplet " + Texte(ANom));
    ANumeroCree = 0;
  }
  void ModifierSurModeleAvecCoordonnees(uint32_t ANumero, TypeResponsable& AResponsable,
                                        TypeCoordonnees& ACoordonnees) override {
    Noter("Responsable.ModifierSurModeleAvecCoordonnees " + Nombre(ANumero) + " " + Texte(AResponsable.Nom) + " " +
          Texte(ACoordonnees.Adresse1));
  }
  IPtr<IResultat> ModifierLoginCAS(uint32_t ANumero, const Chaine& ALoginCAS) override {
    Noter("Responsable.ModifierLoginCAS " + Nombre(ANumero) + " " + Texte(ALoginCAS));
    return ResultatErreur() ? Erreur() : IPtr<IResultat>();
  }
  void ModifierAutorisationSMS(uint32_t ANumero, bool AAutorisationSMS) override {
    Noter("Responsable.ModifierAutorisationSMS " + Nombre(ANumero) + " " + Nombre(AAutorisationSMS));
  }
  void ModifierDestinataireInfosGenerales(uint32_t ANumero, bool AValeur) override {
    Noter("Responsable.ModifierDestinataireInfosGenerales " + Nombre(ANumero) + " " + Nombre(AValeur));
  }
  void Supprimer(uint32_t ANumero) override { Noter("Responsable.Supprimer " + Nombre(ANumero)); }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableau, TypeOptionOperationTableau AOption) override {
    Noter("Responsable.SupprimerTableau " + TexteTableauEssai(ATableau) + " " + Nombre(AOption));
    if (ResultatErreur()) return Erreur();
    TXiResponsable* responsables = FBase->XiResponsable();
    for (const uint32_t numero : ATableau)
      if (responsables->ArticleExiste(numero)) responsables->Supprimer(numero);
    return IPtr<IResultat>();
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceResponsableDomaineEssai, IServiceResponsable>(this, AIID, AObj) ||
           TServiceDomaineEssai::ChercherInterface(AIID, AObj);
  }
};

class TServiceDepartementDomaineEssai : public TServiceDomaineEssai, public IServiceDepartement {
 public:
  using TServiceDomaineEssai::TServiceDomaineEssai;
  void CreerSurModele(TypeDepartement& ADepartement, uint32_t& ANumeroCree) override {
    Noter("Departement.CreerSurModele " + Texte(ADepartement.Code));
    ANumeroCree = 0;
  }
  void Creer(const Chaine& ACode, const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    Noter("Departement.Creer " + Texte(ACode) + " '" + Texte(ALibelle) + "'");
    TypeDepartement departement{};
    departement.Code = ACode;
    departement.Libelle = ALibelle;
    ANumeroCree = CreerLigne(*FBase->XiDepartement(), departement);
  }
  void Modifier(uint32_t ANumero, TypeDepartement&) override { Noter("Departement.Modifier " + Nombre(ANumero)); }
  void ModifierCode(uint32_t ANumero, const Chaine&) override { Noter("Departement.ModifierCode " + Nombre(ANumero)); }
  void ModifierLibelle(uint32_t ANumero, const Chaine&) override {
    Noter("Departement.ModifierLibelle " + Nombre(ANumero));
  }
  void Supprimer(uint32_t ANumero) override { Noter("Departement.Supprimer " + Nombre(ANumero)); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceDepartementDomaineEssai, IServiceDepartement>(this, AIID, AObj) ||
           TServiceDomaineEssai::ChercherInterface(AIID, AObj);
  }
};

class TServiceVilleDomaineEssai : public TServiceDomaineEssai, public IServiceVille {
 public:
  using TServiceDomaineEssai::TServiceDomaineEssai;
  void Creer(const Chaine& ALibelle, uint32_t ANumeroDepartement, uint32_t& ANumeroCree) override {
    Noter("Ville.Creer " + Texte(ALibelle) + " " + Nombre(ANumeroDepartement));
    TypeVille ville{};
    ville.Libelle = ALibelle;
    ville.NumeroDepartement = ANumeroDepartement;
    ANumeroCree = CreerLigne(*FBase->XiVille(), ville);
  }
  void ModifierDepartement(uint32_t ANumeroVille, uint32_t ANumeroDepartement) override {
    Noter("Ville.ModifierDepartement " + Nombre(ANumeroVille) + " " + Nombre(ANumeroDepartement));
    TypeVille ville;
    FBase->XiVille()->LireArticle(ANumeroVille, ville);
    ville.NumeroDepartement = ANumeroDepartement;
    FBase->XiVille()->ModifierArticle(ANumeroVille, ville);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceVilleDomaineEssai, IServiceVille>(this, AIID, AObj) ||
           TServiceDomaineEssai::ChercherInterface(AIID, AObj);
  }
};


// The teaching services: creations, changes and deletions applied to the
// base (a creation whose key exists already is refused, as the table
// would); the class parts of a group's service only noted.
class TServiceServiceDomaineEssai : public TServiceDomaineEssai, public IServiceService {
 public:
  using TServiceDomaineEssai::TServiceDomaineEssai;
  void Creer(TypeService& AService, TOpenArray<uint32_t>, uint32_t& ANumeroCree) override {
    TXiService& services = *FBase->XiService();
    Noter("Service.Creer " + Nombre(AService.GenreService) + " " + Nombre(AService.NumeroMatiere) + " " +
          Nombre(AService.NumeroClasse) + " " + Nombre(AService.NumeroGroupe) + " " +
          Nombre(AService.NumeroProfesseur) + " pere " + Nombre(AService.IdentServicePere));
    if (services.NumeroService(AService.GenreService, AService.NumeroMatiere, AService.NumeroClasse,
                               AService.NumeroGroupe, AService.NumeroProfesseur) != 0)
      throw Exception(u"existe");
    TypeService service = AService;
    service.Ident = services.NouvelIdent();
    if (service.IdentServicePere == 0 && service.GenreService == GS_Matiere) service.IdentServicePere = service.Ident;
    ANumeroCree = services.CreerArticle(service);
  }
  void CreerServicePartieGroupePourClasse(uint32_t AService, uint32_t AClasse, uint32_t& ANumeroCree) override {
    Noter("Service.CreerServicePartieGroupePourClasse " + Nombre(AService) + " " + Nombre(AClasse));
    ANumeroCree = 0;
  }
  void Modifier(uint32_t ANumero, TypeService& AService) override {
    Noter("Service.Modifier " + Nombre(ANumero) + " pere " + Nombre(AService.IdentServicePere) + " afficher " +
          Nombre(AService.AfficherProfResponsable));
    FBase->XiService()->ModifierArticle(ANumero, AService);
  }
  void ModifierVolumeHoraire(uint32_t ANumero, uint32_t AVolume) override {
    Noter("Service.ModifierVolumeHoraire " + Nombre(ANumero) + " " + Nombre(AVolume));
  }
  void ModifierMatiere(uint32_t ANumero, uint32_t AMatiere, uint32_t ASousMatiere) override {
    Noter("Service.ModifierMatiere " + Nombre(ANumero) + " " + Nombre(AMatiere) + " " + Nombre(ASousMatiere));
    TypeService service;
    FBase->XiService()->LireArticle(ANumero, service);
    service.NumeroMatiere = AMatiere != 0 ? AMatiere : ASousMatiere;
    FBase->XiService()->ModifierArticle(ANumero, service);
  }
  void Supprimer(uint32_t ANumero) override {
    Noter("Service.Supprimer " + Nombre(ANumero));
    FBase->XiService()->Supprimer(ANumero);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceServiceDomaineEssai, IServiceService>(this, AIID, AObj) ||
           TServiceDomaineEssai::ChercherInterface(AIID, AObj);
  }
};

// The classes: principal teachers and report templates applied to the base.
class TServiceClasseDomaineEssai : public TServiceDomaineEssai, public IServiceClasse {
 public:
  using TServiceDomaineEssai::TServiceDomaineEssai;
  void Creer(const Chaine& ANom, bool, uint32_t& ANumeroCree) override {
    Noter("Classe.Creer " + Texte(ANom));
    ANumeroCree = 0;
  }
  void ModifierProfPrincipal(uint32_t ANumero, uint32_t AProfesseur) override {
    Noter("Classe.ModifierProfPrincipal " + Nombre(ANumero) + " " + Nombre(AProfesseur));
    Changer(ANumero, [&](TypeClasse& C) { C.NumeroProfPrincipal = AProfesseur; });
  }
  void ModifierProfPrincipal2(uint32_t ANumero, uint32_t AProfesseur) override {
    Noter("Classe.ModifierProfPrincipal2 " + Nombre(ANumero) + " " + Nombre(AProfesseur));
    Changer(ANumero, [&](TypeClasse& C) { C.NumeroProfPrincipal2 = AProfesseur; });
  }
  void ModifierMaquetteReleve(uint32_t ANumero, uint32_t AMaquette) override {
    Noter("Classe.ModifierMaquetteReleve " + Nombre(ANumero) + " " + Nombre(AMaquette));
    Changer(ANumero, [&](TypeClasse& C) { C.NumeroMaquetteReleve = AMaquette; });
  }
  void ModifierDatePublierBrevet(uint32_t ANumero, TDateTime ADate) override {
    Noter("Classe.ModifierDatePublierBrevet " + Nombre(ANumero) + " " + Nombre(static_cast<uint32_t>(ADate)));
    Changer(ANumero, [&](TypeClasse& C) { C.DatePublierBrevet = ADate; });
  }

 protected:
  template <class TChangement>
  void Changer(uint32_t ANumero, TChangement AChangement) {
    TypeClasse classe;
    FBase->XiClasse()->LireArticle(ANumero, classe);
    AChangement(classe);
    FBase->XiClasse()->ModifierArticle(ANumero, classe);
  }
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceClasseDomaineEssai, IServiceClasse>(this, AIID, AObj) ||
           TServiceDomaineEssai::ChercherInterface(AIID, AObj);
  }
};

// The groups: the marking kind applied to the base.
class TServiceGroupeDomaineEssai : public TServiceDomaineEssai, public IServiceGroupe {
 public:
  using TServiceDomaineEssai::TServiceDomaineEssai;
  void Creer(const Chaine& ANom, bool, bool, uint32_t& ANumeroCree) override {
    Noter("Groupe.Creer " + Texte(ANom));
    ANumeroCree = 0;
  }
  void ModifierGenreNotation(uint32_t ANumero, TypeGenreNotation AGenre) override {
    Noter("Groupe.ModifierGenreNotation " + Nombre(ANumero) + " " + Nombre(static_cast<uint8_t>(AGenre)));
    TypeGroupe groupe;
    FBase->XiGroupe()->LireArticle(ANumero, groupe);
    groupe.GenreNotation = AGenre;
    FBase->XiGroupe()->ModifierArticle(ANumero, groupe);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceGroupeDomaineEssai, IServiceGroupe>(this, AIID, AObj) ||
           TServiceDomaineEssai::ChercherInterface(AIID, AObj);
  }
};

// The subjects: a creation applied to the base.
class TServiceMatiereDomaineEssai : public TServiceDomaineEssai, public IServiceMatiere {
 public:
  using TServiceDomaineEssai::TServiceDomaineEssai;
  void Creer(const Chaine& ALibelle, const Chaine& ACode, uint32_t ANumeroMetaMatiere, int32_t ACouleur,
             bool AAvecSousMatieresParDefaut, bool AAvecInitContraintes, uint32_t& ANumeroCree) override {
    Noter("Matiere.Creer " + Texte(ALibelle) + " " + Texte(ACode) + " " + Nombre(ANumeroMetaMatiere) + " " +
          Nombre(static_cast<uint32_t>(ACouleur)) + " " + Nombre(AAvecSousMatieresParDefaut) + " " +
          Nombre(AAvecInitContraintes));
    TypeMatiere matiere{};
    matiere.Libelle = ALibelle;
    matiere.Code = ACode;
    matiere.CouleurMatiere = ACouleur;
    ANumeroCree = CreerLigne(*FBase->XiMatiere(), matiere);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceMatiereDomaineEssai, IServiceMatiere>(this, AIID, AObj) ||
           TServiceDomaineEssai::ChercherInterface(AIID, AObj);
  }
};

// The meta-subjects: a change applied to the base.
class TServiceMetaMatiereDomaineEssai : public TServiceDomaineEssai, public IServiceMetaMatiere {
 public:
  using TServiceDomaineEssai::TServiceDomaineEssai;
  void CreerSurModele(TypeMetaMatiere&, uint32_t& ANumeroCree) override {
    Noter("MetaMatiere.CreerSurModele");
    ANumeroCree = 0;
  }
  void Creer(const Chaine& ALibelle, const Chaine&, uint32_t, uint32_t& ANumeroCree) override {
    Noter("MetaMatiere.Creer " + Texte(ALibelle));
    ANumeroCree = 0;
  }
  void Modifier(uint32_t ANumero, TypeMetaMatiere& AMeta, bool AForcer) override {
    Noter("MetaMatiere.Modifier " + Nombre(ANumero) + " " + Texte(AMeta.LibelleLong) + " " + Nombre(AForcer));
    FBase->XiMetaMatiere()->ModifierArticle(ANumero, AMeta);
  }
  void ModifierLibelle(uint32_t ANumero, const Chaine&) override {
    Noter("MetaMatiere.ModifierLibelle " + Nombre(ANumero));
  }
  void ModifierCouleur(uint32_t ANumero, int32_t) override { Noter("MetaMatiere.ModifierCouleur " + Nombre(ANumero)); }
  void ModifierPilierDeCompetence(uint32_t ANumero, uint32_t) override {
    Noter("MetaMatiere.ModifierPilierDeCompetence " + Nombre(ANumero));
  }
  void Supprimer(uint32_t ANumero) override { Noter("MetaMatiere.Supprimer " + Nombre(ANumero)); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceMetaMatiereDomaineEssai, IServiceMetaMatiere>(this, AIID, AObj) ||
           TServiceDomaineEssai::ChercherInterface(AIID, AObj);
  }
};

template <class I>
void Recenser(TListeProxiesServicesInvocables& AListe, I* AService) {
  const IPtr<IInterface> garde(AService);
  AListe.RecenserProxy(I::IID, AService);
}

}  // namespace ServicesDomaineEssai

using namespace ServicesDomaineEssai;

std::string TexteTableauEssai(TOpenArray<uint32_t> ANumeros) {
  std::string texte;
  for (const uint32_t numero : ANumeros) texte += (texte.empty() ? "" : ",") + std::to_string(numero);
  return "[" + texte + "]";
}

TServicesDomaineEssai::TServicesDomaineEssai(TBaseXiTrv* ABase) : FBase(ABase) {
  Recenser<IServiceEleve>(Liste, new TServiceEleveDomaineEssai(Journal, ABase));
  Recenser<IServiceInfosBrevetEleve>(Liste, new TServiceInfosBrevetDomaineEssai(Journal, ABase));
  Recenser<IServiceRelationRessourceEleve>(Liste, new TServiceRelationRessourceDomaineEssai(Journal, ABase));
  Recenser<IServiceResponsable>(Liste, new TServiceResponsableDomaineEssai(Journal, ABase));
  Recenser<IServiceDepartement>(Liste, new TServiceDepartementDomaineEssai(Journal, ABase));
  Recenser<IServiceVille>(Liste, new TServiceVilleDomaineEssai(Journal, ABase));
  Recenser<IServiceService>(Liste, new TServiceServiceDomaineEssai(Journal, ABase));
  Recenser<IServiceClasse>(Liste, new TServiceClasseDomaineEssai(Journal, ABase));
  Recenser<IServiceGroupe>(Liste, new TServiceGroupeDomaineEssai(Journal, ABase));
  Recenser<IServiceMatiere>(Liste, new TServiceMatiereDomaineEssai(Journal, ABase));
  Recenser<IServiceMetaMatiere>(Liste, new TServiceMetaMatiereDomaineEssai(Journal, ABase));
  FBase->SetServices(&Liste);
}

TServicesDomaineEssai::~TServicesDomaineEssai() { FBase->SetServices(nullptr); }

void TJournauxDomaineEssai::AjouterEvenement(const Chaine& ACategorie, const Chaine& APriorite,
                                             const Chaine& ADescription, const Chaine& ADetail, uint32_t) {
  Lignes.push_back(VersUtf8(ACategorie + u"|" + APriorite + u"|" + ADescription + u"|" + ADetail));
}

bool TJournauxDomaineEssai::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TJournauxDomaineEssai, IJournauxEvenements>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

TJournauxDomaineInscrits::TJournauxDomaineInscrits() : Journaux(new TJournauxDomaineEssai()) {
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, IPtr<IInterface>(Journaux.get()));
}

TJournauxDomaineInscrits::~TJournauxDomaineInscrits() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
}
