#include "pages/VlmRequeteHttpInformationsEntreprise.h"

#include "base/BaseXiVlm.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpListe.h"
#include "queries/RequetesVisu_Entreprise.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "web/VlmXmlDonnee.h"
#include "web/TypeGenreEspace.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"
#include "web/XmlUtilitaireXiVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpInformationsEntreprise, TRequeteHttpConsultation, nullptr)

void TRequeteHttpInformationsEntreprise::Traiter(TypeParametresHttpConsultation& AParametres) {
  if (AParametres.GenreEspace != Espace_Entreprise) return;
  TypeMaitreDeStage maitre;
  if (!FBaseXiVlm->XiMaitreDeStage()->TryLireArticle(AParametres.NumeroUtilisateur, maitre)) return;
  const uint32_t numero = maitre.NumeroEntreprise;
  TypeEntreprise entreprise{};
  FBaseXiVlm->XiEntreprise()->TryLireArticle(numero, entreprise);
  TRequetesVisuEntreprise& visu = *FBaseXiVlm->RequetesVisuEntreprise();
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();

  const IXMLNode noeud = produit.CreerNoeud(AParametres.Noeud, u"Entreprise", -1, u"");
  produit.CreerString(noeud, u"RaisonSociale", visu.RaisonSocialeEntreprise(numero));
  produit.CreerString(noeud, u"SecteurActivite", visu.DomaineProfessionnelEntreprise(numero));
  produit.CreerString(noeud, u"Adresse1", visu.Adresse1Entreprise(numero));
  produit.CreerString(noeud, u"Adresse2", visu.Adresse2Entreprise(numero));
  produit.CreerString(noeud, u"Adresse3", visu.Adresse3Entreprise(numero));
  produit.CreerString(noeud, u"Adresse4", visu.Adresse4Entreprise(numero));
  produit.CreerString(noeud, u"CodePostal", visu.CodePostalEntreprise(numero));
  produit.CreerString(noeud, u"Ville", visu.VilleEntreprise(numero));
  produit.CreerString(noeud, u"TelephoneFixe", visu.TelephoneFixeEntreprise(numero, false));
  produit.CreerString(noeud, u"Fax", visu.AutreTelephoneEntreprise(numero, false));
  produit.CreerString(noeud, u"SIRET", visu.SiretEntreprise(numero));
  produit.CreerString(noeud, u"URSSAF", visu.UrssafEntreprise(numero));

  const IXMLNode responsable = produit.CreerNoeud(noeud, u"Responsable", -1, u"");
  FXmlDonnee->FCivilite->CreerNoeud(responsable, u"Civilite", entreprise.NumeroCiviliteResponsable, -1, u"", false,
                                    true);
  produit.CreerString(responsable, u"Nom", visu.NomResponsable(numero));
  produit.CreerString(responsable, u"Prenoms", visu.PrenomResponsable(numero));
  produit.CreerString(responsable, u"EMail", visu.EmailResponsable(numero));
  produit.CreerString(responsable, u"TelephoneFixe", visu.TelephoneResponsable(numero, false));
  produit.CreerString(responsable, u"Fax", visu.FaxResponsable(numero, false));
  FXmlDonnee->FFonctionEntreprise->CreerNoeud(responsable, u"Fonction", entreprise.NumeroFonctionResponsable, -1, u"",
                                              false, true);
  FUtilitaires->UtilitaireListe()->AjouterCivilites(noeud);

  const IXMLNode autorisations = produit.CreerNoeud(AParametres.Noeud, u"Autorisations", -1, u"");
  produit.CreerBoolean(autorisations, u"AvecSaisie", true);
  produit.CreerBoolean(autorisations, u"AvecSaisieListes", false);
}
