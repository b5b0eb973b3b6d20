#include "services/people/ImplServiceTrv_Personnel.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/DetenteursCoordonneesAuthentifiants.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/common/Type_GenreRessource.h"

MK_DEFINIR_CLASSE(TServicePersonnel, TServiceLocal, nullptr)

// A namespace of its own: the sources of a layer are compiled in batches.
namespace PersonnelCreation {

// A record of the table's defaults named ANom, APrenom.
TypePersonnel Nomme(TXiPersonnel& ATable, const Chaine& ANom, const Chaine& APrenom) {
  TypePersonnel personnel;
  ATable.InitialiserArticle(personnel);
  personnel.Nom = ANom;
  personnel.Prenom = APrenom;
  return personnel;
}

}  // namespace PersonnelCreation

TServicePersonnel::TServicePersonnel(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServicePersonnel::EnregistrerProxies() { EnregistrerAuto(DescriptionServicePersonnel, cMasqueClientsTrvEtVlm); }

bool TServicePersonnel::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServicePersonnel, IServicePersonnel>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

TXiPersonnel& TServicePersonnel::Xi() const { return *BaseTrv().XiPersonnel(); }

// ---- Creation

void TServicePersonnel::CreerPersonnel(TypePersonnel& APersonnel, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  uint32_t cree = 0;
  DansTransaction([&] {
    CompleterAuthentifiants(APersonnel);
    cree = Creation(Xi(), APersonnel);
    // A new member may follow every class; under OOT_AnnulerSiErreur a
    // refused attachment raises, and the whole creation, credentials
    // included, is undone.
    const TDynArray<uint32_t> classes = NumerosArticles(*BaseTrv().XiClasse());
    Service<IServiceRelationPersonnelRessource>()->AffecterLesResourcesAuPersonnel(classes, TypeGenreRessource::Classe,
                                                                                   cree, OOT_AnnulerSiErreur);
  });
  // Given only once the creation stands: a caller never holds the number of
  // a row that was rolled back.
  ANumeroCree = cree;
}

IPtr<IResultat> TServicePersonnel::Creer(const Chaine& ANom, const Chaine& APrenom, uint32_t& ANumeroCree) {
  TypePersonnel personnel = PersonnelCreation::Nomme(Xi(), ANom, APrenom);
  CreerPersonnel(personnel, ANumeroCree);
  return nullptr;
}

IPtr<IResultat> TServicePersonnel::CreerPresident(const Chaine& ANom, const Chaine& APrenom, uint32_t& ANumeroCree) {
  TypePersonnel personnel = PersonnelCreation::Nomme(Xi(), ANom, APrenom);
  personnel.PresidentConseil = true;
  CreerPersonnel(personnel, ANumeroCree);
  return nullptr;
}

IPtr<IResultat> TServicePersonnel::CreerEntierement(TypeOrigineCreationPersonnel AOrigineCreation, const Chaine& ANom,
                                                    const Chaine& APrenom, uint32_t ANumeroCivilite,
                                                    uint32_t ANumeroFonction, uint32_t ANumeroAuthentifiant,
                                                    uint32_t ANumeroAuthentifiantCAS, uint32_t ANumeroCoordonnees,
                                                    uint32_t ANumeroAutorisation, bool AAutoriseSanction,
                                                    bool APresidentConseil, bool ADestinataireInfosGenerales,
                                                    bool ADestinataireInfosParent, uint32_t& ANumeroCree) {
  TypePersonnel personnel = PersonnelCreation::Nomme(Xi(), ANom, APrenom);
  personnel.OrigineCreation = AOrigineCreation;
  personnel.NumeroCivilite = ANumeroCivilite;
  personnel.NumeroFonction = ANumeroFonction;
  personnel.NumeroAuthentifiant = ANumeroAuthentifiant;
  // Never taken from the caller: a workspace credential is always made.
  personnel.NumeroAuthentifiantENT = 0;
  personnel.NumeroAuthentifiantCAS = ANumeroAuthentifiantCAS;
  personnel.NumeroCoordonnees = ANumeroCoordonnees;
  personnel.NumeroAutorisation = ANumeroAutorisation;
  personnel.AutoriseSanction = AAutoriseSanction;
  personnel.PresidentConseil = APresidentConseil;
  personnel.DestinataireInfosGenerales = ADestinataireInfosGenerales;
  personnel.DestinataireInfosParent = ADestinataireInfosParent;
  CreerPersonnel(personnel, ANumeroCree);
  return nullptr;
}

// ---- The whole row

IPtr<IResultat> TServicePersonnel::ModifierSurModele(uint32_t ANumeroPersonnel, TypePersonnel& APersonnel) {
  DansTransaction([&] {
    TypePersonnel stocke;
    Xi().LireArticle(ANumeroPersonnel, stocke);
    Service<IServiceCoordonnees>()->FaireSurChangement(stocke.NumeroCoordonnees, APersonnel.NumeroCoordonnees, true);
    // A model without live credential keeps the member's: his own and CAS
    // credentials are never lost to a model that does not name one.
    TXiAuthentifiant& authentifiants = *BaseTrv().XiAuthentifiant();
    const IPtr<IServiceAuthentifiant> service = Service<IServiceAuthentifiant>();
    TChangementAuthentifiantsDetenus changement(*service, authentifiants);
    for (uint32_t TypePersonnel::*champ :
         {&TypePersonnel::NumeroAuthentifiant, &TypePersonnel::NumeroAuthentifiantCAS}) {
      if (authentifiants.ArticleExiste(APersonnel.*champ) || !authentifiants.ArticleExiste(stocke.*champ))
        changement.Changer(stocke.*champ, APersonnel.*champ, [&] {
          TypePersonnel apres;
          Xi().LireArticle(ANumeroPersonnel, apres);
          return apres.*champ;
        });
      else
        APersonnel.*champ = stocke.*champ;
    }
    APersonnel.Ident = stocke.Ident;
    Ecriture(Xi(), ANumeroPersonnel, APersonnel);
    changement.SupprimerDelaisses();
  });
  return nullptr;
}

// ---- Identity and rights

void TServicePersonnel::ModifierFonction(uint32_t ANumeroPersonnel, uint32_t ANumeroFonction) {
  ModificationChamp(Xi(), ANumeroPersonnel, &TypePersonnel::NumeroFonction, ANumeroFonction);
  const TXiFonctionPersonnel& fonctions = *BaseTrv().XiFonctionPersonnel();
  // A direction function brings the right to give sanctions; a function
  // outside the parents' information genres takes that information away.
  // Neither takes the right away nor gives the information.
  if (fonctions.EstFonctionDirection(ANumeroFonction)) ModifierAutoriseSanction(ANumeroPersonnel, true);
  if (!fonctions.EstFonctionInfosParents(ANumeroFonction)) ModifierDestinataireInfosParent(ANumeroPersonnel, false);
}

void TServicePersonnel::ModifierLienUtilisateur(uint32_t ANumeroPersonnel, uint32_t ANumeroUtilisateur) {
  Modification(Xi(), ANumeroPersonnel, [&](TypePersonnel& P) {
    P.NumeroCopieUtilisateur = ANumeroUtilisateur;
    P.EtatLienUtilisateur = ANumeroUtilisateur > 0 ? ELU_Etabli : ELU_Aucun;
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Personnel_Operations.inc"
