#include "pages/VlmRequeteHttpActualitesActualite.h"

#include "base/BaseXiVlm.h"
#include "pages/ListeUtilitaires.h"
#include "pages/RessourcesComptesEtActualites.h"
#include "pages/UtilitaireDivers.h"
#include "pages/VlmUtilitaireHttpActualites.h"
#include "tables/communication/TableTrv_DocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetEnumere.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetListeReponse.h"
#include "tables/communication/TableTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetReponseQuest.h"
#include "web/TypeGenreEspace.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"
#include "web/XmlUtilitaireXiVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpActualitesActualite, TRequeteHttpConsultation, nullptr)

namespace {

// The sets of choices travel with a fixed number of elements.
constexpr int32_t cNombreChoixOuiNon = 2;
constexpr int32_t cNombreChoixListe = 80;

TypeEnsembleHttp EnsembleHttpDeReponses(const TypeEnsembleReponsesInternet& AReponses) {
  TypeEnsembleHttp ensemble;
  for (uint8_t rang = 1; rang <= 63; ++rang)
    if (AReponses.Contient(rang)) ensemble.Inclure(rang);
  return ensemble;
}

}  // namespace

void TRequeteHttpActualitesActualite::Traiter(TypeParametresHttpConsultation& AParametres) {
  const TypeGenreInternetPublic audience = TTypeGenreEspace::GetPublicDEspace(AParametres.GenreEspace);
  const uint32_t numero =
      XmlLecture::Article(*FXmlDonnee->FActualite, AParametres.NoeudParametres, u"Actualite").value_or(0);
  TypeInternetInfosDiverses actualite;
  if (numero == 0 || !FBaseXiVlm->XiInternetInfosDiverses()->TryLireArticle(numero, actualite) ||
      !VlmUtilitaireHttpActualites::ActualiteVisible(*FBaseXiVlm, actualite, AParametres.GenreEspace))
    return;

  TypeGenreReponseInternetInfosDiverses genreReponse = TypeGenreReponseInternetInfosDiverses::Aucune;
  bool avecReponse = false;
  TypeInternetReponseQuest reponse{};
  if (AParametres.GenreEspace == Espace_Parent) {
    genreReponse = actualite.GenreReponse;
    avecReponse = FBaseXiVlm->XiInternetReponseQuest()->LireReponse(numero, AParametres.NumeroMembre, reponse);
    if (!avecReponse) reponse = TypeInternetReponseQuest{};
  } else {
    avecReponse = FBaseXiVlm->XiInternetRelationActualitePublic()->EstActualiteLue(numero, audience,
                                                                                   AParametres.NumeroUtilisateur);
  }

  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  const IXMLNode noeud =
      FXmlDonnee->FActualite->CreerNoeud(AParametres.Noeud, u"Actualite", numero, -1, actualite.Titre, false, true);
  produit.CreerString(noeud, u"Message", actualite.TexteQuestion);
  produit.CreerString(noeud, u"Signataire", actualite.Signataire);
  produit.CreerString(noeud, u"TitreQuestion", actualite.TitreQuestion);
  produit.CreerBoolean(noeud, u"AvecReponse", avecReponse);
  produit.CreerCardinal(noeud, u"TailleReponse", actualite.TailleReponse);
  TXiInternetRelationActualiteDocJointEtablissement* liens = FBaseXiVlm->XiInternetRelationActualiteDocJointEtablissement();
  const TypeListeCardinal relations = liens->NumerosRelationsDActualite(numero);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    TypeInternetRelationActualiteDocJointEtablissement lien;
    TypeDocJointEtablissement document;
    if (!liens->TryLireArticle(relations.Element(i), lien) ||
        !FBaseXiVlm->XiDocJointEtablissement()->TryLireArticle(lien.NumeroDocJointEtablissement, document))
      continue;
    produit.CreerUrl(noeud, u"Url", document.LienExterne.LibellePublie,
                     VlmUtilitaireHttpActualites::UrlFichierExterne(*FUtilitaires->UtilitaireDivers(), AParametres,
                                                                    document.LienExterne.NumeroFichierExterne));
  }

  const IXMLNode noeudReponse =
      produit.CreerNoeud(AParametres.Noeud, u"Reponse", static_cast<int32_t>(genreReponse), u"");
  switch (genreReponse) {
    case TypeGenreReponseInternetInfosDiverses::Textuelle:
      produit.CreerString(noeudReponse, u"ValeurReponse", reponse.TexteReponse);
      break;
    case TypeGenreReponseInternetInfosDiverses::OuiNon:
      produit.CreerString(noeudReponse, u"Libelle", LoadResString(VlmHttpActualiteOui));
      produit.CreerString(noeudReponse, u"Libelle", LoadResString(VlmHttpActualiteNon));
      produit.CreerEnsemble(noeudReponse, u"ValeurReponse", EnsembleHttpDeReponses(reponse.ReponseEnumere), cNombreChoixOuiNon);
      break;
    case TypeGenreReponseInternetInfosDiverses::Enumere: {
      // A missing list or choice raises: the frame answers the error node.
      TypeInternetEnumere enumere;
      FBaseXiVlm->XiInternetEnumere()->LireArticle(actualite.NumeroEnumere, enumere);
      TXiInternetListeReponse* choix = FBaseXiVlm->XiInternetListeReponse();
      const TypeListeCardinal numeros = choix->NumerosReponsesDEnumereParRang(actualite.NumeroEnumere);
      for (int32_t i = 0; i < numeros.Count(); ++i) {
        TypeInternetListeReponse ligne;
        choix->LireArticle(numeros.Element(i), ligne);
        produit.CreerString(noeudReponse, u"Libelle", ligne.Texte);
      }
      produit.CreerEnsemble(noeudReponse, u"ValeurReponse", EnsembleHttpDeReponses(reponse.ReponseEnumere), cNombreChoixListe);
      produit.CreerBoolean(noeudReponse, u"ChoixMultiple", enumere.ChoixMultiple);
      break;
    }
    case TypeGenreReponseInternetInfosDiverses::Aucune:
      break;
  }
}
