#include "pages/VlmRequeteHttpCompteEleve.h"

#include "base/BaseXiVlm.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "queries/Requetes_AuthentifiantEleve.h"
#include "tables/people/TableTrv_Eleve.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"
#include "web/XmlUtilitaireXiVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpCompteEleve, TRequeteHttpConsultation, nullptr)

void TRequeteHttpCompteEleve::Traiter(TypeParametresHttpConsultation& AParametres) {
  const uint32_t eleve = XmlLecture::Article(*FXmlDonnee->FEleve, AParametres.NoeudParametres, u"Eleve").value_or(0);
  if (eleve == 0 || !FBaseXiVlm->XiEleve()->ArticleExiste(eleve)) return;
  TRequetesAuthentifiantEleve& authentifiants = *FBaseXiVlm->RequetesAuthentifiantEleve();
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  TypeLoginCrypte login;
  authentifiants.IdentifiantPropre(eleve, login);
  produit.CreerString(AParametres.Noeud, u"Identifiant", login.GetLogin());
  if (authentifiants.MasquerMotDePassePropre(eleve)) return;
  TypeMotDePasseCrypte motDePasse;
  authentifiants.MotDePassePropre(eleve, motDePasse);
  produit.CreerString(AParametres.Noeud, u"MotDePasse", motDePasse.GetMotDePasse());
}
