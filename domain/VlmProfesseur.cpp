#include "domain/VlmProfesseur.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/NetBase.h"
#include "domain/GardeCurseur.h"
#include "domain/OutilsCurseur.h"
#include "domain/RessourcesDomaine.h"
#include "domain/VlmClasse.h"
#include "domain/VlmGlobales.h"
#include "domain/VlmGroupe.h"
#include "domain/VlmOutilsBase.h"
#include "domain/VlmService.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "platform/Chaines.h"
#include "queries/RequetesVisu_Professeur.h"
#include "queries/Requetes_AuthentifiantProfesseur.h"
#include "queries/Requetes_Eleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/common/UtilitaireFormatage.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_Service.h"

using OutilsCurseur::LireCourant;
using OutilsCurseur::NumeroCourant;

namespace {

TXiProfesseur* TableProfesseurs() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? base->XiProfesseur() : nullptr;
}

// The first teacher of the name index at or after the names, on that base.
uint32_t NumeroDeNomsDansBase(TBaseXiTrv* ABase, const Chaine& ANom, const Chaine& APrenom) {
  if (ABase == nullptr || ABase->XiProfesseur() == nullptr) return 0;
  TXiProfesseur* professeurs = ABase->XiProfesseur();
  TGardeCurseur garde(professeurs);
  TypeProfesseur cle{};
  cle.Nom = Trim(ANom);
  cle.Prenom = Trim(APrenom);
  professeurs->GestionCourant()->Contenu = cle;
  professeurs->GestionCourant()->Chercher(professeurs->FIndexNomPrenom);
  TypeProfesseur trouve;
  if (!LireCourant(professeurs, trouve)) return 0;
  if (UtilitaireFormatage::DiffereSansCasseNiAccents(Trim(trouve.Nom), cle.Nom) ||
      UtilitaireFormatage::DiffereSansCasseNiAccents(Trim(trouve.Prenom), cle.Prenom))
    return 0;
  return NumeroCourant(professeurs);
}

Chaine NomAvecCivilite(TBaseXiTrv* ABase, const TypeProfesseur& AProfesseur, bool AAvecCivilite, bool AAvecPrenom) {
  Chaine texte;
  TypeCivilite civilite;
  if (AAvecCivilite && AProfesseur.NumeroCivilite != 0 &&
      ABase->XiCivilite()->TryLireArticle(AProfesseur.NumeroCivilite, civilite))
    texte = civilite.Nom + u" ";
  texte += AProfesseur.Nom;
  if (AAvecPrenom) texte += u" " + AProfesseur.Prenom;
  return texte;
}

void AjouterAbsent(TypeListeCardinal& AListe, uint32_t AValeur) {
  if (AValeur != 0 && !AListe.Contient(AValeur)) AListe.Ajouter(AValeur);
}

}  // namespace

void TProfesseur::DefinirProfesseurCourant(uint32_t ANumeroProfesseur) {
  TypeProfesseurCourantVlm& etat = VlmGlobales::ProfesseurCourant();
  etat.NumeroProfesseurCourant = ANumeroProfesseur;
  etat.ProfesseurCourantEstProfPrincipal = false;
  etat.ProfesseurCourantEstProfPrincipalEnTroisieme = false;
}

bool TProfesseur::EstProfesseurPrincipal(uint32_t ANumeroProfesseur) {
  if (ANumeroProfesseur == 0) return false;
  return VlmOutilsBase::ParcourirClassesDuProfesseurPrincipal(ANumeroProfesseur, [] { return true; });
}

bool TProfesseur::EstProfesseurPrincipalEnTroisieme(uint32_t ANumeroProfesseur) {
  if (ANumeroProfesseur == 0) return false;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiProfesseur() == nullptr) return false;
  TGardeCurseur garde(base->XiProfesseur());
  if (!base->XiProfesseur()->GestionCourant()->Acceder(ANumeroProfesseur)) return false;
  return TClasse::ParcourirClassesDeTroisiemeDuProfesseurPrincipalCourant([] { return true; });
}

bool TProfesseur::EstProfesseurPrincipalDeLEleveCourant(uint32_t ANumeroProfesseur) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (ANumeroProfesseur == 0 || base == nullptr || base->RequetesEleve() == nullptr) return false;
  const TParametresAnnee& annee = *base->ParametresAnnee();
  const uint32_t classe = base->RequetesEleve()->DerniereClasseDEleve(NumeroCourant(base->XiEleve()),
                                                                      annee.GetPremiereDate(), annee.GetDerniereDate());
  return classe != 0 && base->XiClasse()->EstProfesseurPrincipal(classe, ANumeroProfesseur, 0);
}

bool TProfesseur::EstProfesseurPrincipalDeLEleve(uint32_t ANumeroProfesseur, uint32_t ANumeroEleve) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || ANumeroEleve == 0) return false;
  TGardeCurseur garde(base->XiEleve());
  if (!base->XiEleve()->GestionCourant()->Acceder(ANumeroEleve)) return false;
  return EstProfesseurPrincipalDeLEleveCourant(ANumeroProfesseur);
}

// ---- Lookups

uint32_t TProfesseur::GetNumero(uint32_t A_IBase, const Chaine& ANom, const Chaine& APrenom) {
  return NumeroDeNomsDansBase(BaseXiVlm::BaseXiDeNumero(static_cast<int32_t>(A_IBase)), ANom, APrenom);
}

uint32_t TProfesseur::GetNumero(const Chaine& ANom, const Chaine& APrenom) {
  return NumeroDeNomsDansBase(BaseXiVlm::BaseXiCourante(), ANom, APrenom);
}

uint32_t TProfesseur::GetNumeroParIdent(uint32_t AIdent) {
  TXiProfesseur* professeurs = TableProfesseurs();
  return professeurs != nullptr && AIdent != 0 ? professeurs->GetNumeroDIdent(AIdent) : 0;
}

uint32_t TProfesseur::GetNumeroParNUMEN(const Chaine& ANUMEN) {
  TXiProfesseur* professeurs = TableProfesseurs();
  if (professeurs == nullptr) return 0;
  TGardeCurseur garde(professeurs);
  TypeProfesseur cle{};
  cle.NUMEN = ANUMEN;
  professeurs->GestionCourant()->Contenu = cle;
  professeurs->GestionCourant()->Chercher(professeurs->FIndexNUMEN);
  TypeProfesseur trouve;
  return LireCourant(professeurs, trouve) && trouve.NUMEN == ANUMEN ? NumeroCourant(professeurs) : 0;
}

IPtr<IResultat> TProfesseur::GetNumeroProfesseurProprietaire(TNetBase* ANetBaseTessarin,
                                                             uint32_t& ANumeroProfesseurTessarin,
                                                             uint32_t& ANumeroProfesseurViramel) {
  ANumeroProfesseurViramel = 0;
  ANumeroProfesseurTessarin = 0;
  TBaseXiTrv* baseTessarin =
      ANetBaseTessarin != nullptr ? dynamic_cast<TBaseXiTrv*>(ANetBaseTessarin->GetBaseXi()) : nullptr;
  TypeProfesseur proprietaire;
  if (baseTessarin != nullptr && baseTessarin->XiProfesseur() != nullptr) {
    ANumeroProfesseurTessarin = baseTessarin->XiProfesseur()->GetNumeroDIdent(
        baseTessarin->ParametresPropriete()->GetIdentProfesseurProprietaire());
  }
  if (ANumeroProfesseurTessarin == 0 ||
      !baseTessarin->XiProfesseur()->TryLireArticle(ANumeroProfesseurTessarin, proprietaire)) {
    const IPtr<IResultat> erreur(new TErreur(LoadResString(rsDomaineProprietaireNonTrouve)));
    throw EResultat(erreur);
  }
  ANumeroProfesseurViramel = GetNumero(proprietaire.Nom, proprietaire.Prenom);
  if (ANumeroProfesseurViramel == 0) ANumeroProfesseurViramel = GetNumeroParIdent(proprietaire.Ident);
  return IPtr<IResultat>();
}

IPtr<IResultat> TProfesseur::GetNumeroProfesseurProprietaire(TNetBase* ANetBaseTessarin, uint32_t& ANumeroProfesseur) {
  uint32_t tessarin = 0;
  return GetNumeroProfesseurProprietaire(ANetBaseTessarin, tessarin, ANumeroProfesseur);
}

// ---- Credentials

uint32_t TProfesseur::GetArticleNumeroParLogin(const TypeLoginCrypte& ALogin) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? base->RequetesAuthentifiantProfesseur()->IndividuDIdentifiant(ALogin) : 0;
}

uint32_t TProfesseur::GetNumeroParLoginENT(const Chaine& ALogin) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return 0;
  TypeLoginCrypte login;
  login.SetLogin(AnsiUpperCase(Trim(ALogin)));
  return base->RequetesAuthentifiantProfesseur()->IndividuDIdentifiantENT(login);
}

bool TProfesseur::AccederProfesseurParLogin(const TypeLoginCrypte& ALogin) {
  const uint32_t numero = GetArticleNumeroParLogin(ALogin);
  return numero != 0 && TableProfesseurs()->GestionCourant()->Acceder(numero);
}

TypeMotDePasseCrypte TProfesseur::GetMotDePasse(uint32_t ANumero) {
  TypeMotDePasseCrypte motDePasse{};
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base != nullptr && ANumero != 0) base->RequetesAuthentifiantProfesseur()->MotDePassePropre(ANumero, motDePasse);
  return motDePasse;
}

TypeMotDePasseCrypte TProfesseur::GetMotDePasseTessarinProfesseurBidon() {
  // The grade-book credential's password: the one the corrections after
  // loading compare and then set, so that a second load finds them equal.
  TypeMotDePasseCrypte motDePasse{};
  TXiProfesseur* professeurs = TableProfesseurs();
  const uint32_t bidon = professeurs != nullptr ? professeurs->GetNumeroProfesseurVide() : 0;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base != nullptr && bidon != 0) base->RequetesAuthentifiantProfesseur()->MotDePasseTessarin(bidon, motDePasse);
  return motDePasse;
}

bool TProfesseur::MasquerMotDePasseInternet(uint32_t ANumeroProfesseur) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr && ANumeroProfesseur != 0 &&
         base->RequetesAuthentifiantProfesseur()->MasquerMotDePassePropre(ANumeroProfesseur);
}

Chaine TProfesseur::StrMotDePasseInternetAffiche(uint32_t ANumeroProfesseur) {
  TXiProfesseur* professeurs = TableProfesseurs();
  if (professeurs == nullptr || ANumeroProfesseur == 0 || !professeurs->ArticleExiste(ANumeroProfesseur))
    return Chaine();
  return GetMotDePasse(ANumeroProfesseur).GetMotDePasse();
}

// ---- Display

Chaine TProfesseur::StrProfesseur(uint32_t ANumero, bool AAvecCivilite, bool AAvecPrenom) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || ANumero == 0 || !base->XiProfesseur()->ArticleExiste(ANumero)) return Chaine();
  const TypeModeNomEtPrenom mode =
      AAvecCivilite ? (AAvecPrenom ? MNP_Civ_Nom_Prenom : MNP_Civ_Nom) : (AAvecPrenom ? MNP_Nom_Prenom : MNP_Nom);
  return base->RequetesVisuProfesseur()->NomProfesseurDeNumero(ANumero, mode);
}

Chaine TProfesseur::StrCiviliteProfesseurCourant() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeProfesseur professeur;
  if (base == nullptr || !LireCourant(base->XiProfesseur(), professeur)) return Chaine();
  TypeCivilite civilite;
  return professeur.NumeroCivilite != 0 && base->XiCivilite()->TryLireArticle(professeur.NumeroCivilite, civilite)
             ? civilite.Nom
             : Chaine();
}

Chaine TProfesseur::StrNomProfesseurCourant(bool AAvecCivilite, bool AAvecPrenom) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeProfesseur professeur;
  if (base == nullptr || !LireCourant(base->XiProfesseur(), professeur)) return Chaine();
  return NomAvecCivilite(base, professeur, AAvecCivilite, AAvecPrenom);
}

Chaine TProfesseur::StrNomProfesseur(uint32_t ANumeroProfesseur, bool AAvecCivilite, bool AAvecPrenom) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeProfesseur professeur;
  if (base == nullptr || ANumeroProfesseur == 0 || !base->XiProfesseur()->TryLireArticle(ANumeroProfesseur, professeur))
    return Chaine();
  return NomAvecCivilite(base, professeur, AAvecCivilite, AAvecPrenom);
}

Chaine TProfesseur::StrEmail(uint32_t ANumeroProfesseur) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || ANumeroProfesseur == 0 || !base->XiProfesseur()->ArticleExiste(ANumeroProfesseur))
    return Chaine();
  return base->RequetesVisuProfesseur()->EmailProfesseur(ANumeroProfesseur);
}

Chaine TProfesseur::StrParametresInternet(uint32_t ANumeroProfesseur) {
  TXiProfesseur* professeurs = TableProfesseurs();
  TypeProfesseur professeur;
  if (professeurs == nullptr || ANumeroProfesseur == 0 || !professeurs->TryLireArticle(ANumeroProfesseur, professeur))
    return Chaine();
  return Copy(professeur.ParametresInternet, 1, 19);
}

// ---- Lists

TDynArray<uint32_t> TProfesseur::GetTableauProfesseursNonHistoriques() {
  TypeListeCardinal liste;
  TXiProfesseur* professeurs = TableProfesseurs();
  if (professeurs == nullptr) return liste.VersTableau();
  TGardeCurseur garde(professeurs);
  OutilsCurseur::ParcourirIndexDepuisPremier<TypeProfesseur>(
      professeurs->GestionCourant(), professeurs->FIndexNomPrenom, [&](const TypeProfesseur& AProfesseur) {
        if (!AProfesseur.Nom.empty()) liste.Ajouter(NumeroCourant(professeurs));
        return false;
      });
  return liste.VersTableau();
}

TypeListeCardinal TProfesseur::GetListeProfesseurs() {
  TypeListeCardinal liste;
  TXiProfesseur* professeurs = TableProfesseurs();
  if (professeurs == nullptr) return liste;
  TGardeCurseur garde(professeurs);
  OutilsCurseur::ParcourirIndexDepuisPremier<TypeProfesseur>(
      professeurs->GestionCourant(), professeurs->IndexCreation(), [&](const TypeProfesseur& AProfesseur) {
        if (!AProfesseur.Nom.empty()) liste.Ajouter(NumeroCourant(professeurs));
        return false;
      });
  return liste;
}

uint32_t TProfesseur::GetNbrProfesseurs() { return static_cast<uint32_t>(GetListeProfesseurs().Count()); }

TypeListeCardinal TProfesseur::GetListeProfesseurDeDiscipline(uint32_t ANumeroDiscipline) {
  TypeListeCardinal liste;
  TXiProfesseur* professeurs = TableProfesseurs();
  if (professeurs == nullptr) return liste;
  TGardeCurseur garde(professeurs);
  OutilsCurseur::ParcourirIndexDepuisPremier<TypeProfesseur>(
      professeurs->GestionCourant(), professeurs->IndexCreation(), [&](const TypeProfesseur& AProfesseur) {
        if (AProfesseur.NumeroDiscipline == ANumeroDiscipline) liste.Ajouter(NumeroCourant(professeurs));
        return false;
      });
  return liste;
}

bool TProfesseur::ParcourirProfesseurs(const TypeFonctionParcours& AVisiteur) {
  TXiProfesseur* professeurs = TableProfesseurs();
  if (professeurs == nullptr) return false;
  TGardeCurseur garde(professeurs);
  TGestionCourant<TypeProfesseur>* curseur = professeurs->GestionCourant();
  return OutilsCurseur::ParcourirIndex<TypeProfesseur>(
      curseur, professeurs->FIndexNomPrenom,
      [&] {
        // Entered at the empty names and moved one step on: the first of the
        // name order, the placeholder teacher, is never visited.
        curseur->Contenu = TypeProfesseur{};
        curseur->Chercher(professeurs->FIndexNomPrenom);
        curseur->Avancer(professeurs->FIndexNomPrenom);
      },
      [](const TypeProfesseur&) { return true; }, [&](const TypeProfesseur&) { return AVisiteur(); });
}

void TProfesseur::GetProfesseursDeLaClasse(TDynArray<uint32_t>& AResultat, uint32_t ANumeroClasse) {
  TypeEnsembleCardinal professeurs;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base != nullptr && ANumeroClasse != 0) {
    const TypeListeCardinal services = base->XiService()->NumerosServicesDeClasse(ANumeroClasse, true);
    for (int32_t i = 0; i < services.Count(); ++i)
      professeurs.Ajouter(base->XiService()->NumeroProfesseurDeService(services.Element(i)));
    const TypeEnsembleCardinal cours = base->XiRelationCoursRessource()->NumerosCoursDeClasse(ANumeroClasse);
    for (int32_t i = 0; i < cours.Count(); ++i)
      professeurs.Union(base->XiRelationCoursRessource()->NumerosProfesseursDeCours(cours.Element(i)));
  }
  AResultat = professeurs.VersTableau();
}

namespace {
bool ContientProfesseur(const TDynArray<uint32_t>& AEquipe, uint32_t ANumeroProfesseur) {
  for (int32_t i = 0; i < AEquipe.Length(); ++i)
    if (AEquipe[i] == ANumeroProfesseur) return true;
  return false;
}
}  // namespace

bool TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDuGroupe(uint32_t ANumeroProfesseur,
                                                                    uint32_t ANumeroGroupe) {
  if (ANumeroProfesseur == 0 || ANumeroGroupe == 0) return false;
  return ContientProfesseur(TGroupe::GetTableauEquipePedagogiqueDeGroupe(ANumeroGroupe), ANumeroProfesseur);
}

bool TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDeClasse(uint32_t ANumeroProfesseur, uint32_t ANumeroClasse,
                                                                     bool AAvecServicesParties) {
  if (ANumeroProfesseur == 0 || ANumeroClasse == 0) return false;
  return ContientProfesseur(TClasse::GetTableauEquipePedagogiqueDeClasse(ANumeroClasse, AAvecServicesParties),
                            ANumeroProfesseur);
}

TDynArray<uint32_t> TListeProfesseur::GetTableauClassesDeProfesseur(uint32_t ANumero, bool AAvecClasseDeCours) {
  TypeListeCardinal classes;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || ANumero == 0) return classes.VersTableau();
  const TypeListeCardinal services = TService::GetListeDesServicesDuProfesseur(ANumero);
  for (int32_t i = 0; i < services.Count(); ++i)
    AjouterAbsent(classes, base->XiService()->NumeroClasseDeService(services.Element(i)));
  if (AAvecClasseDeCours) {
    const TypeEnsembleCardinal cours = base->XiRelationCoursRessource()->NumerosCoursDeProfesseur(ANumero);
    for (int32_t i = 0; i < cours.Count(); ++i)
      AjouterAbsent(classes, base->XiRelationCoursRessource()->PremiereClasseDeCours(cours.Element(i)));
  }
  return classes.VersTableau();
}

TDynArray<uint32_t> TListeProfesseur::GetTableauProfesseursEnseignantLesMetaMatieresPourLaClasseNumero(
    uint32_t ANumeroClasse, const TypeListeCardinal& AListeMetaMatieres) {
  TypeListeCardinal resultat;
  if (ANumeroClasse == 0 || AListeMetaMatieres.Count() == 0) return resultat.VersTableau();
  TDynArray<uint32_t> professeurs;
  GetProfesseursDeLaClasse(professeurs, ANumeroClasse);
  for (int32_t i = 0; i < professeurs.Length(); ++i)
    for (int32_t j = 0; j < AListeMetaMatieres.Count(); ++j)
      if (TService::ClasseAServiceDeProfesseurEtMetaMatiere(professeurs[i], AListeMetaMatieres.Element(j),
                                                            ANumeroClasse)) {
        AjouterAbsent(resultat, professeurs[i]);
        break;
      }
  return resultat.VersTableau();
}

TDynArray<uint32_t> TListeProfesseur::GetTableauClassesEntieresDeProfesseur(uint32_t ANumero) {
  TypeListeCardinal classes;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || ANumero == 0) return classes.VersTableau();
  const TypeListeCardinal services = TService::GetListeDesServicesDuProfesseur(ANumero);
  for (int32_t i = 0; i < services.Count(); ++i)
    if (base->XiService()->NumeroGroupeDeService(services.Element(i)) == 0)
      AjouterAbsent(classes, base->XiService()->NumeroClasseDeService(services.Element(i)));
  return classes.VersTableau();
}

namespace VlmProfesseur {

TypeFonctionParcours AjouterProfesseurCourant(TypeEnsembleCardinal& AEnsemble) {
  return [&AEnsemble] {
    AEnsemble.Ajouter(NumeroCourant(TableProfesseurs()));
    return false;
  };
}

}  // namespace VlmProfesseur
