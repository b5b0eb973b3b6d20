#include "pages/VlmUtilitaireHttpListeServices.h"

#include "base/BaseXiVlm.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/VlmService.h"
#include "pages/RessourcesServicesEtBulletins.h"
#include "platform/Conversions.h"
#include "queries/Requetes_Competence.h"
#include "queries/Requetes_ServiceNotation.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/marks/TableTrv_Service.h"
#include "web/RequeteHttpConsultation.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TUtilitaireHttpListeServices, TConteneurHttp, nullptr)

namespace VlmUtilitaireHttpListeServices {

bool GetGenreOnglet(const TXmlUtilitaire& AUtilitaire, TypeGenreOngletInternet& AOnglet, const IXMLNode& ANoeud,
                    ChaineVue ANom) {
  AOnglet = static_cast<TypeGenreOngletInternet>(0);
  IXMLNode noeud;
  Chaine valeur;
  int64_t genre = 0;
  if (!AUtilitaire.GetNoeud(noeud, ANoeud, ANom) || !noeud || !noeud.LireAttribut(u"G", valeur) ||
      !TryStrToInt64(valeur, genre) || genre < 0 || genre > Onglet_Affectation_Progression)
    return false;
  AOnglet = static_cast<TypeGenreOngletInternet>(genre);
  return true;
}

}  // namespace VlmUtilitaireHttpListeServices

namespace {

// The predefined periods of a marking kind, by their numbers.
bool EstPeriodeDuGenre(uint32_t APeriode, TypeGenreNotation AGenre) {
  switch (AGenre) {
    case TypeGenreNotation::Trimestrielle:
      return APeriode >= cPeriodeTrimestre1 && APeriode <= cPeriodeTrimestre3;
    case TypeGenreNotation::Semestrielle:
      return APeriode == cPeriodeSemestre1 || APeriode == cPeriodeSemestre2;
    case TypeGenreNotation::Annuelle:
      return APeriode == cPeriodeAnnuelle;
    default:
      return false;
  }
}

}  // namespace

TUtilitaireHttpListeServices::TUtilitaireHttpListeServices(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee,
                                                           TUtilitaireDivers* AUtilitaireDivers)
    : TConteneurHttp(ABaseXiVlm, AXmlDonnee), FUtilitaireDivers(AUtilitaireDivers) {}

IXMLNode TUtilitaireHttpListeServices::AjouterService(const IXMLNode& APere, uint32_t AService) const {
  TypeService service;
  if (AService == 0 || !FBaseXiVlm->XiService()->TryLireArticle(AService, service)) return IXMLNode();
  const IXMLNode noeud = FXmlDonnee->FService->CreerNoeud(APere, u"Service", AService, -1, u"", false, true);
  if (TableTrv_Service::EstServiceMatiere(service))
    FXmlDonnee->FMatiere->CreerNoeud(noeud, u"Matiere", service.NumeroMatiere, HttpRessource_Matiere, u"", false,
                                     true);
  else
    FXmlDonnee->FSousMatiere->CreerNoeud(noeud, u"Matiere", service.NumeroMatiere, HttpRessource_SousMatiere, u"",
                                         false, true);
  if (service.NumeroClasse != 0)
    FXmlDonnee->FClasse->CreerNoeud(noeud, u"Classe", service.NumeroClasse, -1, u"", false, true);
  if (service.NumeroGroupe != 0)
    FXmlDonnee->FGroupe->CreerNoeud(noeud, u"Groupe", service.NumeroGroupe, -1, u"", false, true);
  const TypeEnsembleCardinal professeurs =
      FBaseXiVlm->XiService()->NumerosProfesseursCoEnseignement(AService, true);
  if (service.EstEnCoEnseignement) {
    XmlLecture::Lecteur().CreerNoeud(noeud, u"Professeur", -1,
                                     IntToStr(professeurs.Count()) + u" " + LoadResString(VlmHttpCoEnseignants));
  } else {
    for (int32_t i = 0; i < professeurs.Count(); ++i)
      FXmlDonnee->FProfesseur->CreerNoeud(noeud, u"Professeur", professeurs.Element(i), -1, u"", false, true);
  }
  return noeud;
}

bool TUtilitaireHttpListeServices::EstProfesseurPrincipalDUnFils(uint32_t AService, uint32_t AProfesseur) const {
  TXiService* services = FBaseXiVlm->XiService();
  const TypeListeCardinal fils = services->NumerosServicesFils(AService);
  for (int32_t i = 0; i < fils.Count(); ++i) {
    const uint32_t classe = services->NumeroClasseDeService(fils.Element(i));
    if (classe != 0 && FBaseXiVlm->XiClasse()->EstProfesseurPrincipal(classe, AProfesseur, 0)) return true;
  }
  return false;
}

bool TUtilitaireHttpListeServices::EstServiceRetenu(uint32_t AService, uint32_t APeriode, uint8_t AGenrePeriode,
                                                    TypeGenreNotation AGenreNotation) const {
  TRequetesServiceNotation* requetes = FBaseXiVlm->RequetesServiceNotation();
  if (AGenrePeriode == 0) return true;
  if (AGenrePeriode == 1) {
    for (uint32_t periode = cPeriodeTrimestre1; periode <= cPeriodeAnnuelle; ++periode)
      if (EstPeriodeDuGenre(periode, AGenreNotation) && requetes->EstPeriodeActiveDuService(periode, AService))
        return true;
    return false;
  }
  return requetes->EstPeriodeActiveDuService(APeriode, AService);
}

uint32_t TUtilitaireHttpListeServices::ServiceConteneur(uint32_t AService) const {
  TXiService* services = FBaseXiVlm->XiService();
  TypeService service;
  if (!services->TryLireArticle(AService, service)) return 0;
  uint32_t conteneur = 0;
  if (service.NumeroClasse != 0 && service.NumeroGroupe != 0) {
    // A class part of a group's sub-subject service lives in the class part
    // of the group's subject service (its parent's parent) for that class,
    // or in the group's subject service when the class has no part of it.
    const uint32_t sousServiceGroupe = services->NumeroServicePere(AService);
    const uint32_t serviceGroupe = sousServiceGroupe != 0 ? services->NumeroServicePere(sousServiceGroupe) : 0;
    if (sousServiceGroupe == 0 || serviceGroupe == 0) {
      conteneur = sousServiceGroupe != 0 ? sousServiceGroupe : 0;
    } else {
      conteneur = serviceGroupe;
      const TypeListeCardinal parties = services->NumerosServicesFils(serviceGroupe);
      for (int32_t i = 0; i < parties.Count(); ++i)
        if (services->NumeroClasseDeService(parties.Element(i)) == service.NumeroClasse) {
          conteneur = parties.Element(i);
          break;
        }
    }
  } else {
    conteneur = services->NumeroServicePere(AService);
  }
  if (conteneur == 0 || conteneur == AService) return 0;
  const uint32_t rattachement = services->NumeroServiceRattachement(conteneur);
  return rattachement != 0 ? rattachement : conteneur;
}

IXMLNode TUtilitaireHttpListeServices::NoeudDeService(const IXMLNode& APere, uint32_t AService,
                                                      const TypeEcrivainService& AEcrivain) const {
  if (!APere) return IXMLNode();
  IXMLNode noeud = FXmlDonnee->FService->GetNoeudParNumero(APere, u"Service", AService);
  if (!noeud) noeud = AEcrivain(APere, AService);
  return noeud;
}

void TUtilitaireHttpListeServices::AjouterServiceHierarchise(const IXMLNode& APere, uint32_t AService,
                                                             const TypeEcrivainService& AEcrivain, uint32_t APeriode,
                                                             uint8_t AGenrePeriode,
                                                             TypeGenreNotation AGenreNotation) const {
  if (!EstServiceRetenu(AService, APeriode, AGenrePeriode, AGenreNotation)) return;
  TXiService* services = FBaseXiVlm->XiService();
  TypeService service;
  if (!services->TryLireArticle(AService, service)) return;
  IXMLNode conteneur;
  if (TableTrv_Service::EstServiceMatiere(service)) {
    if (service.IdentServiceRattachement != 0) {
      // An attached service whose sub-subjects are graded in the period
      // shows through them, never on its own.
      TypePeriodeNotationCalcul bornes;
      VlmPeriodeNotation::RemplirDepuisPeriode(APeriode, bornes);
      if (TService::NombreSousServicesNotes(AService, bornes.DateDebutNotation, bornes.DateFinNotation) != 0) return;
      const uint32_t cible = services->NumeroServiceRattachement(AService);
      if (cible == 0) return;
      conteneur = NoeudDeService(APere, cible, AEcrivain);
    } else {
      conteneur = APere;
    }
  } else {
    const uint32_t cible = ServiceConteneur(AService);
    if (cible == 0) return;
    conteneur = NoeudDeService(APere, cible, AEcrivain);
  }
  if (conteneur) NoeudDeService(conteneur, AService, AEcrivain);
}

void TUtilitaireHttpListeServices::AjouterListeServices(const TypeParametresHttpConsultation& AConsultation) const {
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  const IXMLNode parametres = AConsultation.NoeudParametres;
  const IXMLNode liste = produit.CreerNoeud(AConsultation.Noeud, u"Liste", -1, u"");

  uint32_t utilisateur = 0;
  TypeHttpRessource genreUtilisateur = HttpRessource_Aucune;
  FXmlDonnee->FUtilisateur->GetNumeroEtGenre(utilisateur, genreUtilisateur, AConsultation.GenreEspace, parametres,
                                             u"Professeur");
  // The list is the connected user's: a node naming someone else gives no
  // rights at all.
  if (AConsultation.NumeroUtilisateur != 0 && utilisateur != AConsultation.NumeroUtilisateur) {
    utilisateur = 0;
    genreUtilisateur = HttpRessource_Aucune;
  }
  const bool estPersonnel = genreUtilisateur == HttpRessource_Personnel && utilisateur != 0;
  uint32_t ressource = 0;
  TypeHttpRessource genreRessource = HttpRessource_Aucune;
  FXmlDonnee->FClasseGroupe->GetNumeroEtGenre(ressource, genreRessource, parametres, u"Ressource");
  const uint32_t periode = XmlLecture::Article(*FXmlDonnee->FPeriodeNotation, parametres, u"Periode").value_or(0);
  const uint8_t genrePeriode = static_cast<uint8_t>(XmlLecture::Genre(parametres, u"Periode").value_or(0));
  TypeGenreOngletInternet onglet{};
  VlmUtilitaireHttpListeServices::GetGenreOnglet(produit, onglet, parametres, u"Onglet");

  TXiService* services = FBaseXiVlm->XiService();
  const bool estClasse = genreRessource == HttpRessource_Classe && ressource != 0;
  const bool estGroupe = genreRessource == HttpRessource_Groupe && ressource != 0;
  // A staff member sees the services of a class only when he is linked to it.
  const auto visible = [&](uint32_t AService) {
    if (AConsultation.GenreEspace != Espace_Etablissement) return true;
    const uint32_t classe = services->NumeroClasseDeService(AService);
    return classe == 0 ||
           (estPersonnel && FBaseXiVlm->XiRelationPersonnelRessource()->EstLieAClasse(utilisateur, classe));
  };

  if (onglet == Onglet_Competences_Grille) {
    const Chaine libelle = LoadResString(VlmHttpLangueChoisieSocleCommun);
    const IXMLNode pseudo = FXmlDonnee->FService->CreerNoeud(liste, u"Service", 0, -1, libelle, false, true);
    produit.CreerNoeud(pseudo, u"Matiere", -1, libelle);
  }
  if (onglet == Onglet_Competences_Grille || onglet == Onglet_Competences_Releve) {
    TypeListeCardinal numeros;
    if (estClasse)
      FBaseXiVlm->RequetesCompetence()->ServicesCompetencesDeClasse(ressource, numeros);
    else if (estGroupe)
      FBaseXiVlm->RequetesCompetence()->ServicesCompetencesDeGroupe(ressource, numeros);
    for (int32_t i = 0; i < numeros.Count(); ++i)
      if (visible(numeros.Element(i))) AjouterService(liste, numeros.Element(i));
    return;
  }
  if (onglet == Onglet_Evaluation) {
    TypeListeCardinal numeros;
    if (estClasse)
      numeros = services->NumerosServicesDeClasse(ressource, false);
    else if (estGroupe)
      numeros = services->NumerosServicesDeGroupe(ressource, false);
    for (int32_t i = 0; i < numeros.Count(); ++i) {
      const uint32_t service = numeros.Element(i);
      if (!services->EstServiceDeMatiere(service) || !visible(service)) continue;
      if (estPersonnel || services->NumerosProfesseursCoEnseignement(service, true).Contient(utilisateur))
        AjouterService(liste, service);
    }
    return;
  }
  const TypeEcrivainService ecrivain = [this](const IXMLNode& APere, uint32_t AService) {
    return AjouterService(APere, AService);
  };
  const auto estEnseignant = [&](uint32_t AService) {
    return genreUtilisateur == HttpRessource_Enseignant && utilisateur != 0 &&
           services->NumerosProfesseursDeService(AService).Contient(utilisateur);
  };
  if (estClasse) {
    const TypeGenreNotation genreNotation = FBaseXiVlm->XiClasse()->GetGenreNotation(ressource);
    const bool estPrincipal = genreUtilisateur == HttpRessource_Enseignant && utilisateur != 0 &&
                              FBaseXiVlm->XiClasse()->EstProfesseurPrincipal(ressource, utilisateur, 0);
    const TypeListeCardinal numeros = services->NumerosServicesDeClasse(ressource, true);
    for (int32_t i = 0; i < numeros.Count(); ++i) {
      const uint32_t service = numeros.Element(i);
      if (!visible(service) || !(estPersonnel || estPrincipal || estEnseignant(service))) continue;
      AjouterServiceHierarchise(liste, service, ecrivain, periode, genrePeriode, genreNotation);
    }
  } else if (estGroupe) {
    const TypeGenreNotation genreNotation = FBaseXiVlm->XiGroupe()->GetGenreNotation(ressource);
    const TypeListeCardinal numeros = services->NumerosServicesDeGroupe(ressource, true);
    for (int32_t i = 0; i < numeros.Count(); ++i) {
      const uint32_t service = numeros.Element(i);
      // A class part belongs to its class's list.
      if (services->NumeroClasseDeService(service) != 0) continue;
      const bool principal = genreUtilisateur == HttpRessource_Enseignant && utilisateur != 0 &&
                             EstProfesseurPrincipalDUnFils(service, utilisateur);
      if (!(estPersonnel || principal || estEnseignant(service))) continue;
      AjouterServiceHierarchise(liste, service, ecrivain, periode, genrePeriode, genreNotation);
    }
  }
}
