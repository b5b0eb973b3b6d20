#include "pages/VlmRequeteHttpInformationsPersonnelles.h"

#include "base/BaseXiVlm.h"
#include "domain/VlmRelationEleveResponsable.h"
#include "domain/VlmResponsable.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpListe.h"
#include "pages/VlmUtilitaireHttpLiveEdu.h"
#include "queries/RequetesVisu_MaitreDeStage.h"
#include "queries/RequetesVisu_Personnel.h"
#include "queries/RequetesVisu_Professeur.h"
#include "queries/Requetes_Autorisation.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "web/VlmXmlDonnee.h"
#include "web/TypeGenreEspace.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"
#include "web/XmlUtilitaireXiVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpInformationsPersonnelles, TRequeteHttpConsultation, nullptr)

namespace {

const TXmlUtilitaireProduit& ProduitInfosPerso() { return XmlLecture::Lecteur(); }

// The contact row, blank when there is none.
TypeCoordonnees CoordonneesInfosPerso(TBaseXiVlm& ABase, uint32_t ANumeroCoordonnees) {
  TypeCoordonnees coordonnees{};
  if (ANumeroCoordonnees == 0 || !ABase.XiCoordonnees()->TryLireArticle(ANumeroCoordonnees, coordonnees))
    coordonnees = TypeCoordonnees{};
  return coordonnees;
}

void AjouterAdresseInfosPerso(const IXMLNode& APere, const TypeCoordonnees& ACoordonnees) {
  ProduitInfosPerso().CreerString(APere, u"Adresse1", ACoordonnees.Adresse1);
  ProduitInfosPerso().CreerString(APere, u"Adresse2", ACoordonnees.Adresse2);
  ProduitInfosPerso().CreerString(APere, u"Adresse3", ACoordonnees.Adresse3);
  ProduitInfosPerso().CreerString(APere, u"Adresse4", ACoordonnees.Adresse4);
  ProduitInfosPerso().CreerString(APere, u"CodePostal", ACoordonnees.CodePostal);
}

void AjouterConsentementsInfosPerso(const IXMLNode& APere, const TypeCoordonnees& ACoordonnees) {
  ProduitInfosPerso().CreerBoolean(APere, u"EMailAutorise", ACoordonnees.EmailAutorise);
  ProduitInfosPerso().CreerBoolean(APere, u"SMSAutorise", ACoordonnees.SMSAutorise);
  ProduitInfosPerso().CreerBoolean(APere, u"CourrierPapierAutorise", ACoordonnees.CourrierPapierAutorise);
}

// The staff functions whose members may receive the parents' e-mails.
bool FonctionJoignableParParents(TypeGenreFonctionPersonnel AGenre) {
  switch (AGenre) {
    case FP_Direction:
    case FP_VieScolaire:
    case FP_Administratif:
    case FP_Autre:
      return true;
    default:
      return false;
  }
}

}  // namespace

struct TRequeteHttpInformationsPersonnelles::TFicheInfosPerso {
  bool AvecSaisie = false;
  Chaine Nom, Prenoms, Civilite, Ville;
  TypeCoordonnees Coordonnees{};
  // The staff's page gives the dialling prefix before the number.
  bool IndicatifAvantPortable = false;
  bool EMailEtablissementAutorise = false;
  bool AvecEMailParent = false;
  bool EMailParentAutorise = false;
};

void TRequeteHttpInformationsPersonnelles::Traiter(TypeParametresHttpConsultation& AParametres) {
  switch (AParametres.GenreEspace) {
    case Espace_Parent:
      AjouterResponsable(AParametres);
      break;
    case Espace_Etablissement:
      AjouterPersonnel(AParametres);
      break;
    case Espace_Professeur:
      AjouterProfesseur(AParametres);
      break;
    case Espace_Entreprise:
      AjouterMaitreDeStage(AParametres);
      break;
    default:
      break;
  }
}

void TRequeteHttpInformationsPersonnelles::AjouterResponsable(const TypeParametresHttpConsultation& AParametres) const {
  const uint32_t responsable = AParametres.NumeroUtilisateur;
  if (!FBaseXiVlm->XiResponsable()->ArticleExiste(responsable)) return;
  TXiPublicationSurInternet* publication = FBaseXiVlm->XiPublicationSurInternet();
  ProduitInfosPerso().CreerBoolean(AParametres.Noeud, u"AvecSMS", true);

  const IXMLNode informations = ProduitInfosPerso().CreerNoeud(AParametres.Noeud, u"Informations", -1, u"");
  ProduitInfosPerso().CreerBoolean(informations, u"AvecSaisie", publication->AutoriserSaisieCoordonnees());
  ProduitInfosPerso().CreerString(informations, u"Nom", TChaineResponsable::StrNom(responsable));
  ProduitInfosPerso().CreerString(informations, u"Prenoms", TChaineResponsable::StrPrenoms(responsable));
  ProduitInfosPerso().CreerString(informations, u"Civilite", TChaineResponsable::StrCivilite(responsable));
  ProduitInfosPerso().CreerString(informations, u"Adresse1", TChaineResponsable::StrAdresse1(responsable));
  ProduitInfosPerso().CreerString(informations, u"Adresse2", TChaineResponsable::StrAdresse2(responsable));
  ProduitInfosPerso().CreerString(informations, u"Adresse3", TChaineResponsable::StrAdresse3(responsable));
  ProduitInfosPerso().CreerString(informations, u"Adresse4", TChaineResponsable::StrAdresse4(responsable));
  ProduitInfosPerso().CreerString(informations, u"CodePostal", TChaineResponsable::StrCodePostal(responsable));
  ProduitInfosPerso().CreerString(informations, u"Ville", TChaineResponsable::StrVille(responsable));
  ProduitInfosPerso().CreerString(informations, u"Pays", TChaineResponsable::StrPays(responsable));
  ProduitInfosPerso().CreerString(informations, u"EMail", TChaineResponsable::StrEmail(responsable));
  ProduitInfosPerso().CreerString(informations, u"TelephonePortable", TChaineResponsable::StrTelPortable(responsable, false));
  ProduitInfosPerso().CreerString(informations, u"IndicatifTel", TChaineResponsable::StrIndicatifPortable(responsable));

  const IXMLNode autorisations = ProduitInfosPerso().CreerNoeud(AParametres.Noeud, u"Autorisations", -1, u"");
  ProduitInfosPerso().CreerBoolean(autorisations, u"AvecSaisie", publication->AutoriserSaisieAutorisations());
  ProduitInfosPerso().CreerBoolean(autorisations, u"EMailAutorise", TGestionResponsable::EMailAutorise(responsable));
  ProduitInfosPerso().CreerBoolean(autorisations, u"SMSAutorise", TGestionResponsable::SMSAutorise(responsable));
  ProduitInfosPerso().CreerBoolean(autorisations, u"CourrierPapierAutorise",
                         TGestionResponsable::CourrierPapierAutorise(responsable));
  const TypeListeCardinal relations = TListeRelationEleveResponsable::GetListeArticlesDeResponsable(responsable, false);
  TXiRelationEleveResponsable* tableRelations = FBaseXiVlm->XiRelationEleveResponsable();
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const uint32_t relation = relations.Element(i);
    TypeRelationEleveResponsable ligne;
    if (!tableRelations->TryLireArticle(relation, ligne)) continue;
    const IXMLNode eleve = FXmlDonnee->FEleve->CreerNoeud(autorisations, u"Eleve", ligne.NumeroEleve, -1, u"", false, true);
    ProduitInfosPerso().CreerBoolean(eleve, u"EstDestinataireBulletin",
                           TGestionRelationEleveResponsable::EstDestinataireBulletin(relation));
    ProduitInfosPerso().CreerBoolean(eleve, u"EstDestinataireInfosEleve",
                           TGestionRelationEleveResponsable::EstDestinataireInfosEleve(relation));
    ProduitInfosPerso().CreerBoolean(eleve, u"EstDestinataireInfosProfesseur",
                           TGestionRelationEleveResponsable::EstDestinataireInfosProfesseur(relation));
    ProduitInfosPerso().CreerBoolean(eleve, u"ResponsableLegal", !TGestionRelationEleveResponsable::EstAutreResponsableLegal(ligne));
  }
  ProduitInfosPerso().CreerBoolean(autorisations, u"EstDestinataireInfosGenerales",
                         TGestionResponsable::EstDestinataireInfosGenerales(responsable));
  AjouterInfosLiveEdu(AParametres);
}

void TRequeteHttpInformationsPersonnelles::AjouterPersonnel(const TypeParametresHttpConsultation& AParametres) const {
  const uint32_t numero = AParametres.NumeroUtilisateur;
  TypePersonnel personnel;
  if (!FBaseXiVlm->XiPersonnel()->TryLireArticle(numero, personnel)) return;
  TFicheInfosPerso fiche;
  fiche.AvecSaisie = FBaseXiVlm->RequetesAutorisation()->PersonnelModifierFichePersonnel(numero);
  fiche.Nom = personnel.Nom;
  fiche.Prenoms = personnel.Prenom;
  fiche.Civilite = FBaseXiVlm->RequetesVisuPersonnel()->CivilitePersonnel(numero);
  fiche.Coordonnees = CoordonneesInfosPerso(*FBaseXiVlm, personnel.NumeroCoordonnees);
  fiche.Ville = FBaseXiVlm->RequetesVisuPersonnel()->GetVille(numero);
  fiche.IndicatifAvantPortable = true;
  fiche.EMailEtablissementAutorise = personnel.DestinataireInfosGenerales;
  TypeFonctionPersonnel fonction{};
  fiche.AvecEMailParent =
      personnel.NumeroFonction != 0 &&
      FBaseXiVlm->XiFonctionPersonnel()->TryLireArticle(personnel.NumeroFonction, fonction) &&
      FonctionJoignableParParents(fonction.GenreFonction);
  fiche.EMailParentAutorise = personnel.DestinataireInfosParent;
  AjouterFiche(AParametres, fiche);
}

void TRequeteHttpInformationsPersonnelles::AjouterProfesseur(const TypeParametresHttpConsultation& AParametres) const {
  const uint32_t numero = AParametres.NumeroUtilisateur;
  TypeProfesseur professeur;
  if (!FBaseXiVlm->XiProfesseur()->TryLireArticle(numero, professeur)) return;
  TFicheInfosPerso fiche;
  fiche.AvecSaisie = FBaseXiVlm->RequetesAutorisation()->ProfesseurModifierFicheProf(numero);
  fiche.Nom = professeur.Nom;
  fiche.Prenoms = professeur.Prenom;
  fiche.Civilite = FBaseXiVlm->RequetesVisuProfesseur()->CiviliteProfesseur(numero);
  fiche.Coordonnees = CoordonneesInfosPerso(*FBaseXiVlm, professeur.NumeroCoordonnees);
  fiche.Ville = FBaseXiVlm->RequetesVisuProfesseur()->GetVille(numero);
  fiche.IndicatifAvantPortable = false;
  fiche.EMailEtablissementAutorise = professeur.DestinataireInfosGenerales;
  fiche.AvecEMailParent = true;
  fiche.EMailParentAutorise = professeur.DestinataireInfosParent;
  AjouterFiche(AParametres, fiche);
}

void TRequeteHttpInformationsPersonnelles::AjouterFiche(const TypeParametresHttpConsultation& AParametres,
                                                        const TFicheInfosPerso& AFiche) const {
  ProduitInfosPerso().CreerBoolean(AParametres.Noeud, u"AvecSMS", true);
  const IXMLNode informations = ProduitInfosPerso().CreerNoeud(AParametres.Noeud, u"Informations", -1, u"");
  ProduitInfosPerso().CreerBoolean(informations, u"AvecSaisie", AFiche.AvecSaisie);
  ProduitInfosPerso().CreerString(informations, u"Nom", AFiche.Nom);
  ProduitInfosPerso().CreerString(informations, u"Prenoms", AFiche.Prenoms);
  ProduitInfosPerso().CreerString(informations, u"Civilite", AFiche.Civilite);
  AjouterAdresseInfosPerso(informations, AFiche.Coordonnees);
  ProduitInfosPerso().CreerString(informations, u"Ville", AFiche.Ville);
  ProduitInfosPerso().CreerString(informations, u"EMail", AFiche.Coordonnees.Email);
  const TypeTelephonePortable& portable = AFiche.Coordonnees.TelephonePortable;
  if (AFiche.IndicatifAvantPortable) ProduitInfosPerso().CreerString(informations, u"IndicatifTel", portable.Indicatif);
  ProduitInfosPerso().CreerString(informations, u"TelephonePortable", portable.Numero);
  if (!AFiche.IndicatifAvantPortable) ProduitInfosPerso().CreerString(informations, u"IndicatifTel", portable.Indicatif);

  const IXMLNode autorisations = ProduitInfosPerso().CreerNoeud(AParametres.Noeud, u"Autorisations", -1, u"");
  ProduitInfosPerso().CreerBoolean(autorisations, u"AvecSaisie", AFiche.AvecSaisie);
  AjouterConsentementsInfosPerso(autorisations, AFiche.Coordonnees);
  ProduitInfosPerso().CreerBoolean(autorisations, u"EMailEtablissementAutorise", AFiche.EMailEtablissementAutorise);
  if (AFiche.AvecEMailParent)
    ProduitInfosPerso().CreerBoolean(autorisations, u"EMailParentAutorise", AFiche.EMailParentAutorise);
  AjouterInfosLiveEdu(AParametres);
}

void TRequeteHttpInformationsPersonnelles::AjouterMaitreDeStage(
    const TypeParametresHttpConsultation& AParametres) const {
  const uint32_t numero = AParametres.NumeroUtilisateur;
  TypeMaitreDeStage maitre;
  if (!FBaseXiVlm->XiMaitreDeStage()->TryLireArticle(numero, maitre)) return;
  const TypeCoordonnees coordonnees = CoordonneesInfosPerso(*FBaseXiVlm, maitre.NumeroCoordonnees);
  ProduitInfosPerso().CreerBoolean(AParametres.Noeud, u"AvecSMS", true);

  const IXMLNode informations = ProduitInfosPerso().CreerNoeud(AParametres.Noeud, u"Informations", -1, u"");
  ProduitInfosPerso().CreerBoolean(informations, u"AvecSaisie", true);
  ProduitInfosPerso().CreerString(informations, u"Nom", maitre.Nom);
  ProduitInfosPerso().CreerString(informations, u"Prenoms", maitre.Prenoms);
  ProduitInfosPerso().CreerString(informations, u"Civilite",
                        FBaseXiVlm->RequetesVisuMaitreDeStage()->CiviliteMaitreDeStage(numero));
  ProduitInfosPerso().CreerString(informations, u"EMail", coordonnees.Email);
  ProduitInfosPerso().CreerString(informations, u"TelephonePortable", coordonnees.TelephonePortable.Numero);
  ProduitInfosPerso().CreerString(informations, u"IndicatifTel", coordonnees.TelephonePortable.Indicatif);
  ProduitInfosPerso().CreerString(informations, u"TelephoneFixe", coordonnees.TelephoneFixe);
  ProduitInfosPerso().CreerString(informations, u"Fax", coordonnees.AutreTelephone);
  FXmlDonnee->FFonctionEntreprise->CreerNoeud(informations, u"Fonction", maitre.NumeroFonctionEntreprise, -1, u"",
                                              false, true);
  FXmlDonnee->FEntreprise->CreerNoeud(informations, u"Entreprise", maitre.NumeroEntreprise, -1, u"", false, true);
  FUtilitaires->UtilitaireListe()->AjouterFonctionsEntreprise(informations);

  const IXMLNode autorisations = ProduitInfosPerso().CreerNoeud(AParametres.Noeud, u"Autorisations", -1, u"");
  ProduitInfosPerso().CreerBoolean(autorisations, u"AvecSaisie", true);
  ProduitInfosPerso().CreerBoolean(autorisations, u"AvecSaisieListes", false);
  ProduitInfosPerso().CreerBoolean(autorisations, u"EMailAutorise", coordonnees.EmailAutorise);
}

void TRequeteHttpInformationsPersonnelles::AjouterInfosLiveEdu(const TypeParametresHttpConsultation& AParametres) const {
  const IXMLNode infos = ProduitInfosPerso().CreerNoeud(AParametres.Noeud, u"InfosLiveEdu", -1, u"");
  FUtilitaires->UtilitaireLiveEdu()->AjouterCompteLiveEdu(infos, AParametres.GenreUtilisateur,
                                                          AParametres.NumeroUtilisateur);
}
