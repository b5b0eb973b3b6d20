#include "tools/ServeurPrincipalSimule/NettoyageSimule.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "datacore/NetParametresBase.h"
#include "services/interfaces/DescriptionService.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_ParametresAnnee.h"
#include "services/interfaces/ServiceTrv_PlacementCours.h"
#include "services/interfaces/Types_TraitementEmploiDuTemps.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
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

// The placement of the courses, the main server's own service, which the
// program's course rules call there through its course API when they split
// a course: a course's potential weeks widened or narrowed (its placed
// weeks kept within them), a course lifted from weeks (unplaced once none
// is left). A locked course keeps its placed weeks unless the call allows
// it; an absent one counts as refused. The timetable's violations are not
// kept: their two methods are only recorded; a placement is refused.
class TServicePlacementCoursSimule final : public TServiceParNomSimule {
 public:
  explicit TServicePlacementCoursSimule(TServicesServeurSimule& AServices)
      : TServiceParNomSimule(AServices, DescriptionServicePlacementCours) {}

 protected:
  bool Executer(const TDescriptionMethode& AMethode, void* const* AArguments) override {
    const Chaine nom = AMethode.Nom;
    TXiCours& cours = *BaseTrv().XiCours();
    if (nom == u"ModifierDomainePotentiel") {
      const TOpenArray<uint32_t> numeros = OuvertService<uint32_t>(AArguments, 1);
      const TypeDomaine ajoute = ArgumentService<TypeDomaineHebdomadaire>(AArguments, 2);
      const TypeDomaine enleve = ArgumentService<TypeDomaineHebdomadaire>(AArguments, 3);
      const bool reduireVerrouilles = ArgumentService<Boolean>(AArguments, 6);
      Debut("ModifierDomainePotentiel", Idents(&cours, numeros));
      ArgumentService<TypeRefusMultiple>(AArguments, 0) = ChaqueCours(numeros, [&](uint32_t ANumero, TypeCours& C) {
        const TypeDomaine potentiel = (C.DomainePotentiel + ajoute) - enleve;
        if (C.Etat == TypeEtatCours::Impose && !reduireVerrouilles && !(C.DomaineCours * potentiel == C.DomaineCours))
          return CODE_REFUS_COURS_VERROUILLE;
        ModifierLigne<TypeCours>(cours, ANumero, [&](TypeCours& R) {
          R.DomainePotentiel = potentiel;
          R.DomaineCours = R.DomaineCours * potentiel;
        });
        return CODE_REFUS_OK;
      });
      return true;
    }
    if (nom == u"Deposer") {
      const TOpenArray<uint32_t> numeros = OuvertService<uint32_t>(AArguments, 1);
      const TypeDomaine domaine = ArgumentService<TypeDomaineHebdomadaire>(AArguments, 2);
      const TypeOptionsDeposeCours options = ArgumentService<TypeOptionsDeposeCours>(AArguments, 3);
      const uint32_t sansPlace = static_cast<uint32_t>(BaseTrv().ParametresGrille()->GetPlacesParSemaine());
      Debut("Deposer", Idents(&cours, numeros));
      ArgumentService<TypeRefusMultiple>(AArguments, 0) = ChaqueCours(numeros, [&](uint32_t ANumero, TypeCours& C) {
        if (C.Etat == TypeEtatCours::Impose && !options.Contient(cAutoriserDeposeVerrouilles))
          return CODE_REFUS_COURS_VERROUILLE;
        ModifierLigne<TypeCours>(cours, ANumero, [&](TypeCours& R) {
          R.DomaineCours = R.DomaineCours - domaine;
          if (R.DomaineCours.NombreSemaines() > 0) return;
          R.Etat = TypeEtatCours::APoser;
          R.Place = sansPlace;
          if (options.Contient(cExtraireCoursDepose)) R.EstExtrait = true;
        });
        return CODE_REFUS_OK;
      });
      return true;
    }
    if (nom == u"MettreAJourViolations") {
      Debut("MettreAJourViolations", Idents(&cours, OuvertService<uint32_t>(AArguments, 0)));
      return true;
    }
    if (nom == u"ActiverViolations") {
      Debut("ActiverViolations", "");
      return true;
    }
    return false;
  }

 private:
  // AAction on each course of ANumeros that exists (its row read), its
  // refusal code counted unless CODE_REFUS_OK; an absent course counts as
  // CODE_REFUS_COURS_INEXISTANT.
  TypeRefusMultiple ChaqueCours(TOpenArray<uint32_t> ANumeros,
                                const std::function<TypeCodeRefus(uint32_t, TypeCours&)>& AAction) {
    TypeRefusMultiple refus;
    const auto compter = [&refus](TypeCodeRefus ACode) {
      for (int32_t i = 0; i < refus.Length(); ++i)
        if (refus[i].Code == ACode) {
          ++refus.Modifiable()[i].Nombre;
          return;
        }
      refus.SetLength(refus.Length() + 1);
      TypeEntreeRefus& entree = refus.Modifiable()[refus.Length() - 1];
      entree.Code = ACode;
      entree.Nombre = 1;
    };
    for (const uint32_t numero : ANumeros) {
      TypeCours cours;
      if (!BaseTrv().XiCours()->TryLireArticle(numero, cours)) {
        compter(CODE_REFUS_COURS_INEXISTANT);
        continue;
      }
      const TypeCodeRefus code = AAction(numero, cours);
      if (code != CODE_REFUS_OK) compter(code);
    }
    return refus;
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
  CreerService<TServicePlacementCoursSimule>(AServices);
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
