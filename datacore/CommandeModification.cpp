#include "datacore/CommandeModification.h"

#include "datacore/FormesCommandeModification.h"
#include "datacore/NetDonnee.h"

MK_DEFINIR_SERIALIZABLE(TNotificationReseau, TCommandeReseau)
MK_DEFINIR_SERIALIZABLE(TCommandeModification, TNotificationReseau)

TCommandeModification::TCommandeModification(bool ALiberationAuto) : TNotificationReseau(ALiberationAuto) {}

TCommandeModification::TCommandeModification(TCustomNetDonnee* ANetDonnee, bool ALiberationAuto)
    : TNotificationReseau(ALiberationAuto), FNetDonnee(ANetDonnee) {}

bool TCommandeModification::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TCommandeModification, ICommandeModification, IFSFichierCommandes,
                            IFSFichierCommandesPlusFormat, IFSFichierCommandesAvantArticleNetXiSerialise>(this, AIID,
                                                                                                         AObj) ||
         TNotificationReseau::ChercherInterface(AIID, AObj);
}

void TCommandeModification::Traiter(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  if (FNetDonnee != nullptr) FNetDonnee->AppliquerModification(this, AResultat);
}

void TCommandeModification::EcrireDonneesCommande(IFormatter*, TypeClasseFormatSerialisation) {}

void TCommandeModification::LireDonneesCommande(IFormatter*, TypeClasseFormatSerialisation) {}

void TCommandeModification::LireDonneesAncienFormat(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  LireDonneesCommande(AFormatter, AFormat);
}

void TCommandeModification::EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TNotificationReseau::EcrireRequete(AFormatter, AFormat);
  FormesCommandeModification::EcrireNetDonnee(AFormatter, this);
  EcrireDonneesCommande(AFormatter, AFormat);
}

void TCommandeModification::LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TNotificationReseau::LireRequete(AFormatter, AFormat);
  FormesCommandeModification::LireNetDonnee(AFormatter, this);
  LireDonneesCommande(AFormatter, AFormat);
}

void TCommandeModification::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TNotificationReseau::Serialiser(AFormatter, AFormat);
  FormesCommandeModification::EcrireNetDonnee(AFormatter, this);
  EcrireDonneesCommande(AFormatter, AFormat);
}

void TCommandeModification::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TNotificationReseau::Deserialiser(AFormatter, AFormat);
  FormesCommandeModification::LireNetDonnee(AFormatter, this);
  LireDonneesCommande(AFormatter, AFormat);
}

void TCommandeModification::Serialiser(IFormatter* AFormatter, const TFSFichierCommandes* AFormat) {
  FormesCommandeModification::EcrireNetDonnee(AFormatter, this);
  EcrireDonneesCommande(AFormatter, AFormat);
}

void TCommandeModification::Deserialiser(IFormatter* AFormatter, const TFSFichierCommandes* AFormat) {
  FormesCommandeModification::LireNetDonnee(AFormatter, this);
  LireDonneesCommande(AFormatter, AFormat);
}

void TCommandeModification::Deserialiser(IFormatter* AFormatter, const TFSFichierCommandesPlusFormat* AFormat) {
  FormesCommandeModification::SauterPrefixePlusFormat(AFormatter);
  FormesCommandeModification::LireNetDonnee(AFormatter, this);
  LireDonneesAncienFormat(AFormatter, AFormat);
}

void TCommandeModification::Deserialiser(IFormatter* AFormatter,
                                         const TFSFichierCommandesAvantArticleNetXiSerialise* AFormat) {
  FormesCommandeModification::SauterPrefixeAvantArticleNetXiSerialise(AFormatter);
  FormesCommandeModification::LireNetDonnee(AFormatter, this);
  LireDonneesAncienFormat(AFormatter, AFormat);
}
