#include "web/SessionErreur.h"

#include "foundation/CheminFichier.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/XmlDonnees.h"
#include "platform/Conversions.h"
#include "shell/OptionsProduits.h"
#include "web/CryptageInternet.h"

MK_DEFINIR_CLASSE(TSessionErreur, TObject, nullptr)

Chaine TSessionErreur::RenvoyerErreur(TypeHttpErreurRequete ACode) const {
  const IXMLDocument document = TXmlDonnees::Creer(Chaine(), Chaine(), true);
  const IXMLNode racine = TXmlDonnees::CreerRacine(document, u"ErreurReponse");
  const IXMLNode erreur = TXmlDonnees::CreerNoeud(racine, u"Erreur");
  erreur.EcrireAttribut(u"G", IntToStr(ACode));
  const Chaine reponse = CrypterSelonGenreCryptage(TXmlDonnees::Str(document), Chaine(), false, GenreCryptage_Leger);
  if (GOptionsApplicationServeurHttp.Debug)
    TXmlDonnees::Sauver(document, TPath::Make(TPath::Make(DisqueVolumeInformations::RepertoireApplication(), u"wwwroot"),
                                              u"requetes") +
                                      u"/");
  return u"0__0&&" + reponse;
}
