#include "domain/tests/DomaineEssai.h"

#include "base/BaseXiVlm.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "domain/VlmGlobales.h"
#include "foundation/BaseCourante.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "link/GestionUtilisateurConnecte.h"
#include "platform/Conversions.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/reference/tests/GestionBaseUtilisateursEssai.h"

namespace {

// The test base of a number in the list of open bases, its persistent base
// the product's.
class TInstanciateurDomaineEssai : public TObjetInterfacable, public IInstanciateurBase {
 public:
  TInstanciateurDomaineEssai() : TObjetInterfacable(true) {}
  void InstancierBase(int32_t ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    std::unique_ptr<TBaseXiTrvEssai> baseXi = NouvelleBaseXiTrvEssai(ANumeroBase);
    ANetBase = new TNetBaseClientServeurVLM(static_cast<uint32_t>(ANumeroBase), nullptr, nullptr, nullptr, nullptr, 0,
                                            baseXi.get());
    ABaseXi = baseXi.release();
  }
  TNetBase* GetBasePubliee() override { return nullptr; }
  void SetBasePubliee(TNetBase*) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInstanciateurDomaineEssai, IInstanciateurBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};


}  // namespace

// ---------------------------------------------------------------- current base

TBaseCouranteEssai::TBaseCouranteEssai(int32_t ANumero, bool AChargee, TDateTime AAujourdhui)
    : Numero(ANumero), FAnciennesBases(BaseXiVlm::BasesXiVlm()), FAncienNumero(Stockage::BaseCourante) {
  if (AChargee) {
    TListeNetBases* liste = ListeNetBases::ListeNetBases();
    TNetBase* netBase = liste->GetNetBase(ANumero, IPtr<IInstanciateurBase>(new TInstanciateurDomaineEssai()));
    netBase->DebuterOperation(onb_Chargee);
    Base = static_cast<TBaseXiTrvEssai*>(liste->GetBaseXi(ANumero));
  } else {
    FBasePropre = NouvelleBaseXiTrvEssai(ANumero);
    Base = FBasePropre.get();
  }
  std::vector<TBaseXiVlm*>& bases = BaseXiVlm::BasesXiVlm();
  if (bases.size() <= static_cast<size_t>(ANumero)) bases.resize(static_cast<size_t>(ANumero) + 1, nullptr);
  bases[static_cast<size_t>(ANumero)] = Base;
  Stockage::ChangerBaseCourante(ANumero);
  FixerHorloge(AAujourdhui);
  VlmGlobales::Etat() = TypeEtatVlm();
  VlmGlobales::ProfesseurCourant() = TypeProfesseurCourantVlm();
}

TBaseCouranteEssai::~TBaseCouranteEssai() {
  VlmGlobales::Etat() = TypeEtatVlm();
  VlmGlobales::ProfesseurCourant() = TypeProfesseurCourantVlm();
  LibererHorloge();
  Stockage::ChangerBaseCourante(FAncienNumero);
  BaseXiVlm::BasesXiVlm() = FAnciennesBases;
  if (!FBasePropre) ListeNetBases::ListeNetBases()->FreeNetBase(Numero);
}

uint32_t TBaseCouranteEssai::Eleve(const char16_t* ANom) {
  TypeEleve eleve{};
  eleve.Nom = ANom;
  return CreerLigne(*Base->XiEleve(), eleve);
}

uint32_t TBaseCouranteEssai::Classe(const char16_t* ANom, uint32_t ANiveau, uint32_t AProfPrincipal,
                                    uint32_t AProfPrincipal2) {
  TypeClasse classe{};
  classe.Nom = ANom;
  classe.NumeroNiveau = ANiveau;
  classe.NumeroProfPrincipal = AProfPrincipal;
  classe.NumeroProfPrincipal2 = AProfPrincipal2;
  return CreerLigne(*Base->XiClasse(), classe);
}

uint32_t TBaseCouranteEssai::Groupe(const char16_t* ANom) {
  TypeGroupe groupe{};
  groupe.NomQEL = ANom;
  groupe.NomVIRAMEL = ANom;
  return CreerLigne(*Base->XiGroupe(), groupe);
}

uint32_t TBaseCouranteEssai::Niveau(const char16_t* ALibelle, bool ATroisieme) {
  TypeNiveau niveau{};
  niveau.Libelle = ALibelle;
  niveau.OrigineCreation =
      ATroisieme ? TypeOrigineCreationNiveau::OCN_Pre_3EME : TypeOrigineCreationNiveau::OCN_Utilisateur;
  return CreerLigne(*Base->XiNiveau(), niveau);
}

uint32_t TBaseCouranteEssai::Professeur(const char16_t* ANom, uint32_t AAutorisation) {
  TypeProfesseur professeur{};
  professeur.Nom = ANom;
  professeur.NumeroAutorisation = AAutorisation;
  return CreerLigne(*Base->XiProfesseur(), professeur);
}

uint32_t TBaseCouranteEssai::Appartenance(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve,
                                          TDateTime ADebut, TDateTime AFin) {
  TypeRelationRessourceEleve relation{};
  relation.GenreRessource = AGenre;
  relation.NumeroRessource = ARessource;
  relation.NumeroEleve = AEleve;
  relation.DateDebut = ADebut;
  relation.DateFin = AFin;
  return CreerLigne(*Base->XiRelationRessourceEleve(), relation);
}

uint32_t TBaseCouranteEssai::Service(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                                     uint32_t AProfesseur, uint32_t APere, uint32_t AIdentPere) {
  TXiService& services = *Base->XiService();
  TypeService service{};
  service.Ident = services.NouvelIdent();
  service.GenreService = AGenre;
  service.NumeroMatiere = AMatiere;
  service.NumeroClasse = AClasse;
  service.NumeroGroupe = AGroupe;
  service.NumeroProfesseur = AProfesseur;
  service.IdentServicePere =
      AIdentPere != 0 ? AIdentPere : (APere == 0 ? service.Ident : services.GetIdentDeNumero(APere));
  return services.CreerArticle(service);
}

// ---------------------------------------------------------------- connected user

TUtilisateurConnecteEssai::TUtilisateurConnecteEssai() : Base(TBaseXi::Creer<TBaseXiUtilisateurs>(0)) {
  TypeProfilServeur profil{};
  profil.Nom = u"Serveur";
  Profil = CreerLigne(*Base->ProfilsServeur(), profil);
  profil.Nom = u"Autre";
  AutreProfil = CreerLigne(*Base->ProfilsServeur(), profil);
  Base->ProfilsServeur()->SetNumeroProfilCourant(Profil);
  IPtr<IGestionBaseUtilisateurs> service(new TGestionBaseUtilisateursEssai(Base.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, IPtr<IInterface>(service.get()));
  Gestion = IPtr<IGestionUtilisateurConnecte>(new TGestionUtilisateurConnecte(service));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, IPtr<IInterface>(Gestion.get()));
}

TUtilisateurConnecteEssai::~TUtilisateurConnecteEssai() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
}

uint32_t TUtilisateurConnecteEssai::Groupe(TypeGenreAutorisation AAutorisations, const std::vector<int32_t>& ADroits) {
  TypeGroupeUtilisateurs groupe{};
  groupe.Nom = u"G" + IntToStr(static_cast<int32_t>(Base->GroupesUtilisateurs()->NbArticles() + 1));
  groupe.Autorisations = AAutorisations;
  groupe.Droits.assign(32, 0);
  for (int32_t bit : ADroits) groupe.Droits[static_cast<size_t>(bit / 8)] |= static_cast<uint8_t>(1u << (bit % 8));
  return CreerLigne(*Base->GroupesUtilisateurs(), groupe);
}

uint32_t TUtilisateurConnecteEssai::GroupeToutesLesDroits(TypeGenreAutorisation AAutorisations) {
  std::vector<int32_t> droits;
  for (int32_t bit = 0; bit < 256; ++bit) droits.push_back(bit);
  return Groupe(AAutorisations, droits);
}

void TUtilisateurConnecteEssai::SetMotDePasse(uint32_t ANumero, const char16_t* AMotDePasse) {
  TypeUtilisateur utilisateur;
  Base->Utilisateurs()->LireArticle(ANumero, utilisateur);
  utilisateur.MotDePasse.SetMotDePasse(AMotDePasse);
  Base->Utilisateurs()->ModifierArticle(ANumero, utilisateur);
}

uint32_t TUtilisateurConnecteEssai::Utilisateur(uint32_t AIdent, const char16_t* ALogin, uint32_t AGroupe) {
  TypeUtilisateur utilisateur{};
  utilisateur.Ident = AIdent;
  utilisateur.GenreUtilisateur = GU_Standard;
  utilisateur.NomUtilisateur = ALogin;
  utilisateur.LoginUtilisateur.SetLogin(ALogin);
  const uint32_t numero = Base->Utilisateurs()->CreerArticle(utilisateur);
  if (AGroupe != 0) {
    TypeAffectationUtilisateur affectation{};
    affectation.NumeroProfilServeur = Profil;
    affectation.NumeroGroupeUtilisateurs = AGroupe;
    affectation.NumeroUtilisateur = numero;
    CreerLigne(*Base->AffectationsUtilisateurs(), affectation);
  }
  return numero;
}

void TUtilisateurConnecteEssai::Connecter(uint32_t AIdent) {
  Gestion->EnregistrerLogin(AutoriseModif, GU_Standard, AIdent, 0);
}
