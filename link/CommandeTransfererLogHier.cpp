#include "link/CommandeTransfererLogHier.h"

#include "foundation/MetaInfo.h"
#include "shell/I_FournisseurLogStatistiques.h"

MK_DEFINIR_SERIALIZABLE(TCommandeTransfererLogHier, TCommandeReseau)

TCommandeTransfererLogHier::TCommandeTransfererLogHier(bool ALiberationAuto) : TCommandeReseau(ALiberationAuto) {}

void TCommandeTransfererLogHier::EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::EcrireRequete(AFormatter, AFormat);
  AFormatter->WriteString(Repertoire);
}

void TCommandeTransfererLogHier::LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::LireRequete(AFormatter, AFormat);
  AFormatter->ReadString(Repertoire);
}

void TCommandeTransfererLogHier::Traiter(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  if (const IPtr<IListeFournisseurLogStatistiques> liste = GetListeFournisseurLogStatistiques())
    liste->TransfererLogHier(Repertoire);
}

void DeclarerCommandeTransfererLogHier() { TCommandeTransfererLogHier::GetMetaInfoClasse(); }
