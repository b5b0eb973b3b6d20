#include "tools/ServeurPrincipalSimule/NettoyageSimule.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "datacore/NetParametresBase.h"
#include "services/interfaces/DescriptionService.h"
#include "services/interfaces/ServiceTrv_Cours_Direct.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_ParametresAnnee.h"
#include "services/interfaces/ServiceTrv_PassageInfirmerie.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "services/interfaces/ServiceTrv_Sanction.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "services/interfaces/Types_TraitementEmploiDuTemps.h"
#include "tables/reference/ParametresTrv_Annee.h"
#include "tables/reference/TableTrv_Eleve.h"
#include "tables/reference/TableTrv_RelationRessourceEleve.h"
#include "tables/teaching/TableTrv_Cours.h"
#include "tables/teaching/TableTrv_PassageInfirmerie.h"
#include "tables/teaching/TableTrv_PeriodeNotation.h"
#include "tables/teaching/TableTrv_Punition.h"
#include "tables/teaching/TableTrv_RelationCoursRessource.h"
#include "tables/teaching/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/teaching/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/teaching/TableTrv_Sanction.h"
#include "tables/teaching/TableTrv_Service.h"
#include "tables/teaching/TableTrv_Stage.h"
#include "tools/ServeurPrincipalSimule/ServicesTablesSimules.h"

namespace NettoyageSimule {

namespace {

// A service whose methods run by their name, over an interface described
// elsewhere: its description is taken with this class's dispatcher. A
// method the class does not run is refused.
// Called in the server itself (by one of the program's services), it
// answers its interface through the description's stub, whose calls run
// the same way.
class TServiceParNomSimule : public TServiceTableSimule, public IAppelService {
 public:
  TServiceParNomSimule(TServicesServeurSimule& AServices, const TDescriptionService& ADescription)
      : TServiceTableSimule(&AServices.ListeBasesClientes(), AServices.Etat()->Base, AServices.Etat()->NetBase,
                            AServices.Etat(), ""),
        FDescription(ADescription) {
    FNom = VersUtf8(ADescription.Nom);
    FInterface = FNom.c_str();
    FDescription.Dispatcher = &TServiceParNomSimule::Dispatcher;
  }

  void EnregistrerProxies() override { EnregistrerProxyAuto(FDescription, 8 | 16, Base()); }
  void Appeler(int32_t ASlot, void* const* AArguments) override { Dispatcher(this, ASlot, AArguments); }

 protected:
  // Runs the method of rank ASlot; false for a method not offered.
  virtual bool Executer(const TDescriptionMethode& AMethode, void* const* AArguments) = 0;
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    if (AIID == FDescription.Guid && FDescription.CreerStub != nullptr) {
      if (!FStub) FStub.reset(FDescription.CreerStub(this, CommeInterface()));
      *AObj = FStub->InterfaceService();
      return true;
    }
    return ChercherInterfaces<TServiceParNomSimule, IAppelService>(this, AIID, AObj) ||
           TServiceTableSimule::ChercherInterface(AIID, AObj);
  }

 private:
  static void Dispatcher(IInterface* AImplementation, int32_t ASlot, void* const* AArguments) {
    auto* service = dynamic_cast<TServiceParNomSimule*>(AImplementation);
    if (service == nullptr || ASlot < 0 || ASlot >= service->FDescription.NombreMethodes)
      LeverIndiceMethodeService(ASlot);
    if (!service->Executer(service->FDescription.Methodes[ASlot], AArguments)) LeverErreurAbstraite();
  }

  std::string FNom;
  TDescriptionService FDescription;
  std::unique_ptr<TStubService> FStub;
};

// The class-period relations: the closures of the marks and appreciations,
// the school-life closing date, the publication dates of the report and of
// the bulletin.
class TRelationPeriodeNotationClasseSimule final : public TServiceParNomSimule {
 public:
  explicit TRelationPeriodeNotationClasseSimule(TServicesServeurSimule& AServices)
      : TServiceParNomSimule(AServices, DescriptionServiceRelationPeriodeNotationClasse) {}

 protected:
  bool Executer(const TDescriptionMethode& AMethode, void* const* AArguments) override {
    using TRelation = TypeRelationPeriodeNotationClasse;
    const Chaine nom = AMethode.Nom;
    std::function<void(TRelation&)> changement;
    if (nom == u"ModifierNoteCloture") {
      const Boolean cloturer = ArgumentService<Boolean>(AArguments, 1);
      changement = [cloturer](TRelation& R) { R.NoteCloturee = cloturer; };
    } else if (nom == u"ModifierApprCloture") {
      const Boolean cloturer = ArgumentService<Boolean>(AArguments, 1);
      changement = [cloturer](TRelation& R) { R.AppCloturee = cloturer; };
    } else if (nom == u"ModifierDateClotureVS") {
      const TDateTime date = ArgumentService<TDateTime>(AArguments, 1);
      changement = [date](TRelation& R) { R.DateClotureVS = date; };
    } else if (nom == u"ModifierDateBulletin") {
      const TDateTime date = ArgumentService<TDateTime>(AArguments, 1);
      changement = [date](TRelation& R) { R.DatePublicationBulletin = date; };
    } else if (nom == u"ModifierDateReleve") {
      const TDateTime date = ArgumentService<TDateTime>(AArguments, 1);
      changement = [date](TRelation& R) { R.DatePublicationReleve = date; };
    } else {
      return false;
    }
    TXiRelationPeriodeNotationClasse& relations = *BaseTrv().XiRelationPeriodeNotationClasse();
    const uint32_t numero = ArgumentService<uint32_t>(AArguments, 0);
    Debut(VersUtf8(nom), Idents(&relations, {numero}));
    ModifierLigne<TRelation>(relations, numero, changement);
    return true;
  }
};

// The services: the weekly volume; a deletion takes the sub-services and
// the children first.
class TServiceServiceSimule final : public TServiceParNomSimule {
 public:
  explicit TServiceServiceSimule(TServicesServeurSimule& AServices)
      : TServiceParNomSimule(AServices, DescriptionServiceService) {}

 protected:
  bool Executer(const TDescriptionMethode& AMethode, void* const* AArguments) override {
    const Chaine nom = AMethode.Nom;
    TXiService& services = *BaseTrv().XiService();
    const uint32_t numero = ArgumentService<uint32_t>(AArguments, 0);
    if (nom == u"ModifierVolumeHoraire") {
      const uint32_t volume = ArgumentService<uint32_t>(AArguments, 1);
      Debut("ModifierVolumeHoraire", Idents(&services, {numero}) + " " + std::to_string(volume));
      ModifierLigne<TypeService>(services, numero, [volume](TypeService& S) { S.VolumeHoraire = volume; });
      return true;
    }
    if (nom == u"Supprimer" && AMethode.NombreParametres == 1) {
      Debut("Supprimer", Idents(&services, {numero}));
      SupprimerAvecDescendants(services, numero);
      return true;
    }
    return false;
  }

 private:
  void SupprimerAvecDescendants(TXiService& AServices, uint32_t ANumero) {
    const TypeListeCardinal descendants = AServices.NumerosSousServicesEtFils(ANumero);
    for (int32_t i = 0; i < descendants.Count(); ++i) {
      const uint32_t descendant = descendants.Element(i);
      if (descendant != ANumero && AServices.ArticleExiste(descendant)) SupprimerAvecDescendants(AServices, descendant);
    }
    SupprimerLigne(AServices, ANumero);
  }
};

// The course rules, which the program's course API forwards to: every
// method is recorded with the idents of the courses its first parameter
// names and answers nothing refused (nothing made, for the creations); the
// deletion deletes the courses, locked ones included, with their resource
// links; a course that other rows refer to counts as a refusal
// (CODE_REFUS_EXCEPTION) in the answer and stays whole.
class TServiceCoursDirectSimule final : public TServiceParNomSimule {
 public:
  explicit TServiceCoursDirectSimule(TServicesServeurSimule& AServices)
      : TServiceParNomSimule(AServices, DescriptionServiceCoursDirect) {}

 protected:
  bool Executer(const TDescriptionMethode& AMethode, void* const* AArguments) override {
    TXiCours& cours = *BaseTrv().XiCours();
    const int32_t premier = AMethode.Resultat != nullptr ? 1 : 0;
    if (Chaine(AMethode.Nom) == u"Supprimer") {
      const TOpenArray<uint32_t> numeros = OuvertService<uint32_t>(AArguments, premier);
      Debut("Supprimer", Idents(&cours, numeros));
      int32_t refus = 0;
      for (uint32_t numero : numeros)
        if (!SupprimerCours(cours, numero)) ++refus;
      TypeRefusMultiple& resultat = ArgumentService<TypeRefusMultiple>(AArguments, 0);
      resultat.SetLength(0);
      if (refus > 0) {
        resultat.SetLength(1);
        TypeEntreeRefus& entree = resultat.Modifiable()[0];
        entree.Code = CODE_REFUS_EXCEPTION;
        entree.Nombre = refus;
      }
      return true;
    }
    std::string idents;
    if (AMethode.NombreParametres > 0) {
      const TDescriptionParametre& parametre = AMethode.Parametres[0];
      const bool deCours = Chaine(parametre.Nom).find(u"Cours") != Chaine::npos;
      if (deCours && parametre.Type == &TypeInfo_Cardinal)
        idents = parametre.TableauOuvert ? Idents(&cours, OuvertService<uint32_t>(AArguments, premier))
                                         : Idents(&cours, {ArgumentService<uint32_t>(AArguments, premier)});
    }
    Debut(VersUtf8(AMethode.Nom), idents);
    return true;
  }

 private:
  bool SupprimerCours(TXiCours& ACours, uint32_t ANumero) {
    TXiRelationCoursRessource& liens = *BaseTrv().XiRelationCoursRessource();
    const TypeListeCardinal deCours = liens.NumerosRelationsDeCours(ANumero);
    if (!ACours.ArticleExiste(ANumero) || ACours.NbReferencements(ANumero) != static_cast<uint32_t>(deCours.Count()))
      return false;
    try {
      for (int32_t i = 0; i < deCours.Count(); ++i) SupprimerLigne(liens, deCours.Element(i));
      SupprimerLigne(ACours, ANumero);
      return true;
    } catch (const Exception&) {
      return false;
    }
  }
};

// The pupils' move to a new school year: their memberships of classes and
// groups end (the rows go); the pupils go too unless kept, and the kept
// ones lose their options when asked. The schooling information stays on
// the kept pupils; pupils who left and lone guardians are not treated apart.
class TServiceEleveSimule final : public TServiceParNomSimule {
 public:
  explicit TServiceEleveSimule(TServicesServeurSimule& AServices)
      : TServiceParNomSimule(AServices, DescriptionServiceEleve) {}

 protected:
  bool Executer(const TDescriptionMethode& AMethode, void* const* AArguments) override {
    if (Chaine(AMethode.Nom) != u"TtTableauSurChangementAnneeScolaire") return false;
    TXiEleve& eleves = *BaseTrv().XiEleve();
    const TOpenArray<uint32_t> numeros = OuvertService<uint32_t>(AArguments, 1);
    const bool conserver = ArgumentService<Boolean>(AArguments, 2);
    const bool reinitialiserOptions = ArgumentService<Boolean>(AArguments, 4);
    Debut("TtTableauSurChangementAnneeScolaire", Idents(&eleves, numeros) + (conserver ? " conserver" : " supprimer") +
                                                     (reinitialiserOptions ? " options" : ""));
    // Each pupil's memberships, found once.
    TXiRelationRessourceEleve& appartenances = *BaseTrv().XiRelationRessourceEleve();
    std::map<uint32_t, std::vector<uint32_t>> appartenancesParEleve;
    TDynArray<uint32_t> relations;
    appartenances.GetNumerosArticles(relations);
    for (uint32_t relation : relations) {
      TypeRelationRessourceEleve record;
      if (appartenances.TryLireArticle(relation, record)) appartenancesParEleve[record.NumeroEleve].push_back(relation);
    }
    ArgumentService<IPtr<IResultat>>(AArguments, 0) =
        SupprimerChacun(numeros, ArgumentService<TypeOptionOperationTableau>(AArguments, 9), [&](uint32_t AEleve) {
          if (!eleves.ArticleExiste(AEleve)) LeverResultatArticleParDefaut(&eleves);
          for (uint32_t relation : appartenancesParEleve[AEleve]) SupprimerLigne(appartenances, relation);
          if (!conserver) {
            SupprimerLigne(eleves, AEleve);
            return;
          }
          TypeEleve eleve;
          eleves.LireArticle(AEleve, eleve);
          if (reinitialiserOptions && (eleve.OptionHistoireDesArts || eleve.OptionLangueRegionaleA2))
            ModifierLigne<TypeEleve>(eleves, AEleve, [](TypeEleve& E) {
              E.OptionHistoireDesArts = false;
              E.OptionLangueRegionaleA2 = false;
            });
        });
    return true;
  }
};

// The year's first date; with AffecterDerniereDate the last one moves as
// far. The block's change goes to the clients as its numbered operation.
class TServiceParametresAnneeSimule final : public TServiceParNomSimule {
 public:
  explicit TServiceParametresAnneeSimule(TServicesServeurSimule& AServices)
      : TServiceParNomSimule(AServices, DescriptionServiceParametresAnnee) {}

 protected:
  bool Executer(const TDescriptionMethode& AMethode, void* const* AArguments) override {
    if (Chaine(AMethode.Nom) != u"AffecterPremiereDate") return false;
    const TDateTime premiere = ArgumentService<TDateTime>(AArguments, 1);
    const bool avecDerniere = ArgumentService<Boolean>(AArguments, 2);
    const bool forcer = ArgumentService<Boolean>(AArguments, 5);
    Debut("AffecterPremiereDate", std::to_string(static_cast<int64_t>(premiere)));
    TParametresAnnee& annee = *BaseTrv().ParametresAnnee();
    const TDateTime derniere =
        avecDerniere ? annee.GetDerniereDate() + (premiere - annee.GetPremiereDate()) : annee.GetDerniereDate();
    annee.SetPremiereEtDerniereDate(premiere, derniere, forcer);
    // Called by one of the program's services, the block has recorded its
    // operation itself (ServicesLocauxSimules.h).
    if (annee.Persistance() && dynamic_cast<TNetParametresBase*>(annee.Persistance().get()) == nullptr) {
      ArgumentService<IPtr<IResultat>>(AArguments, 0) = nullptr;
      return true;
    }
    auto* stockage = dynamic_cast<TNetParametresBase*>(annee.Persistance().get());
    TCustomNetDonnee* donnee = NetBase()->GetNetDonneeParNom(cNomNetDonneeParametresBase);
    if (stockage == nullptr || donnee == nullptr) throw Exception(u"Paramètres de l'année sans stockage");
    // The dates as stored (the last one may have been cut).
    NoterCommande(new TCommandeModificationParametreBase(
        donnee, stockage->GetNom(), TParametresAnnee::cOperationPremiereEtDerniereDate,
        {TParametresBase::CreerParametreDateTime(annee.GetPremiereDate(), u"PP"),
         TParametresBase::CreerParametreDateTime(annee.GetDerniereDate(), u"PD"),
         TParametresBase::CreerParametreBooleen(forcer, u"PF")}));
    ArgumentService<IPtr<IResultat>>(AArguments, 0) = nullptr;
    return true;
  }
};

#define MK_TABLE_NETTOYEE(X) [](TBaseXiTrv& B) -> TXiClientServeur_* { return B.Xi##X(); }
struct TSuppressionsNettoyage {
  const TDescriptionService* Description;
  TServiceSuppressionsSimule::TTable Table;
};
// The deletions of one table each that the server's list does not offer
// otherwise.
const TSuppressionsNettoyage cSuppressionsNettoyage[] = {
    {&DescriptionServicePassageInfirmerie, MK_TABLE_NETTOYEE(PassageInfirmerie)},
    {&DescriptionServicePunition, MK_TABLE_NETTOYEE(Punition)},
    {&DescriptionServiceRelationElevePilierDeCompetence, MK_TABLE_NETTOYEE(RelationElevePilierDeCompetence)},
    {&DescriptionServiceSanction, MK_TABLE_NETTOYEE(Sanction)},
    {&DescriptionServiceStage, MK_TABLE_NETTOYEE(Stage)},
};
#undef MK_TABLE_NETTOYEE

}  // namespace

bool SuppleeServiceLocal(const TGUID& AService, const char16_t* AMethode) {
  struct TSuppleance {
    const TDescriptionService* Description;
    const char16_t* Methode;
  };
  static const TSuppleance cSuppleances[] = {
      {&DescriptionServiceEleve, u"TtTableauSurChangementAnneeScolaire"},
  };
  for (const TSuppleance& suppleance : cSuppleances)
    if (suppleance.Description->Guid == AService && Chaine(suppleance.Methode) == AMethode) return true;
  return false;
}

void OffrirServices(TServicesServeurSimule& AServices) {
  const std::shared_ptr<TServicesServeurSimule::TEtat>& etat = AServices.Etat();
  if (etat->Base == nullptr || etat->NetBase == nullptr)
    throw Exception(u"Les services du nettoyage demandent la base servie");
  TListeProxiesServicesInvocables* liste = &AServices.ListeBasesClientes();
  for (const TSuppressionsNettoyage& suppressions : cSuppressionsNettoyage)
    CreerService<TServiceSuppressionsSimule>(liste, etat->Base, etat->NetBase, etat, *suppressions.Description,
                                             suppressions.Table);
  CreerService<TRelationPeriodeNotationClasseSimule>(AServices);
  CreerService<TServiceServiceSimule>(AServices);
  CreerService<TServiceCoursDirectSimule>(AServices);
  CreerService<TServiceEleveSimule>(AServices);
  CreerService<TServiceParametresAnneeSimule>(AServices);
}

bool ExecuterCommande(TServicesServeurSimule& AServices, const std::vector<std::string>& AArguments,
                      std::string& AReponse) {
  if (AArguments.empty() || AArguments[0] != "libelleperiode") return false;
  int32_t ident = 0;
  if (AArguments.size() < 3 || !TryStrToInt(DepuisUtf8(AArguments[1]), ident) || ident <= 0) {
    AReponse = "ERREUR libelleperiode <ident> <libellé>";
    return true;
  }
  std::string libelle = AArguments[2];
  for (size_t i = 3; i < AArguments.size(); ++i) libelle += " " + AArguments[i];
  const std::shared_ptr<TServicesServeurSimule::TEtat>& etat = AServices.Etat();
  if (etat->Base == nullptr || etat->NetBase == nullptr) {
    AReponse = "ERREUR aucune base servie (--services-base)";
    return true;
  }
  TXiPeriodeNotation& periodes = *etat->Base->XiPeriodeNotation();
  const uint32_t numero = periodes.GetNumeroDIdent(static_cast<uint32_t>(ident));
  TNetXi* netXi = nullptr;
  for (int32_t i = 0; netXi == nullptr && i < etat->NetBase->NbNetXi(); ++i)
    if (etat->NetBase->GetNetXi(i)->GetXi() == &periodes) netXi = etat->NetBase->GetNetXi(i);
  if (numero == 0 || netXi == nullptr) {
    AReponse = "ERREUR aucune période de notation d'ident " + AArguments[1];
    return true;
  }
  try {
    TypePeriodeNotation periode;
    periodes.LireArticle(numero, periode);
    periode.Libelle = DepuisUtf8(libelle);
    if (!periodes.Modifier(numero, periode)) TServicesBase::LeverResultatArticleParDefaut(&periodes);
  } catch (const Exception& e) {
    AReponse = "ERREUR " + VersUtf8(e.Message());
    return true;
  }
  std::vector<TCommandeModification*> commandes{
      new TCommandeModificationArticle(netXi, GMA_Modification, new TArticleNetXiSerialise(netXi, numero))};
  etat->EnvoyerCommandes(commandes);
  AReponse = "OK";
  return true;
}

}  // namespace NettoyageSimule
