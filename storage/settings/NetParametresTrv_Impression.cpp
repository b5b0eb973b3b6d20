#include "storage/settings/NetParametresTrv_Impression.h"

#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_Impression.h"

namespace {

// Flag i of set s of the raw report options of old grades bases.
constexpr int32_t NetParametresImpressionOctetReleve(int32_t AOption, int32_t AEnsemble) {
  return 2 * AOption + AEnsemble;
}

// Flag i of set s of the raw report-card options of old grades bases: the
// Boolean sits at byte 14, amid the flags.
constexpr int32_t cNetParametresImpressionOctetsBulletin[9] = {0, 2, 4, 6, 8, 10, 12, 15, 17};

}  // namespace

MK_DEFINIR_CLASSE(TNetParametresImpression, TNetParametresBaseTarvik, nullptr)

TNetParametresImpression::TNetParametresImpression(TNetBase* ANetBase, TParametresImpression* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresImpression), FBloc(AParametres) {}

void TNetParametresImpression::Lire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Lire(AFormatter);
  FBloc->SetImprimerMoyenneGenerale(LireB(AFormatter));
  FBloc->SetImpressionAlarmeSurNombrePages(LireB(AFormatter));
  FBloc->SetImpressionSeuilAlarmeSurNombrePages(LireC(AFormatter));
  LireOptionsReleve(AFormatter);
  LireOptionsBulletin(AFormatter);
}

bool TNetParametresImpression::OptionsBrutes() const { return Produit() == PMK_VIRAMEL && VersionAvant(11); }

void TNetParametresImpression::LireOptionsReleve(IFormatter* AFormatter) {
  if (OptionsBrutes()) {
    if (EstBaseTessarin()) return;
    uint8_t octets[17];
    LireR(AFormatter, octets, sizeof(octets));
    uint32_t ensembles[2] = {0, 0};
    for (int32_t s = 0; s < 2; ++s)
      for (int32_t i = 0; i < 8; ++i)
        if (octets[NetParametresImpressionOctetReleve(i, s)] != 0) ensembles[s] |= 1U << i;
    TypeParamImpServicesReleve releve;
    releve.OptionsServiceReleve = TMethodesOptionsImpressionServiceReleve::CardinalEnEnsemble(ensembles[0]);
    releve.OptionsSousServiceReleve = TMethodesOptionsImpressionServiceReleve::CardinalEnEnsemble(ensembles[1]);
    releve.ImprimerAnnotationReleve = Boolean::DepuisOctet(octets[16]);
    FBloc->SetParamImpServicesReleve(releve);
    return;
  }
  VerifierCanary(AFormatter);
  TypeParamImpServicesReleve releve;
  releve.ImprimerAnnotationReleve = LireB(AFormatter);
  releve.OptionsServiceReleve = TMethodesOptionsImpressionServiceReleve::CardinalEnEnsemble(LireC(AFormatter));
  releve.OptionsSousServiceReleve = TMethodesOptionsImpressionServiceReleve::CardinalEnEnsemble(LireC(AFormatter));
  FBloc->SetParamImpServicesReleve(releve);
  VerifierCanary(AFormatter);
}

void TNetParametresImpression::LireOptionsBulletin(IFormatter* AFormatter) {
  if (OptionsBrutes()) {
    uint8_t octets[19];
    LireR(AFormatter, octets, sizeof(octets));
    uint32_t ensembles[2] = {0, 0};
    for (int32_t s = 0; s < 2; ++s)
      for (int32_t i = 0; i < 9; ++i)
        if (octets[s + cNetParametresImpressionOctetsBulletin[i]] != 0) ensembles[s] |= 1U << i;
    TypeParamImpBulletin bulletin;
    bulletin.OptionsServiceBulletin = TMethodesOptionsImpressionServiceBulletin::CardinalEnEnsemble(ensembles[0]);
    bulletin.OptionsSousServiceBulletin = TMethodesOptionsImpressionServiceBulletin::CardinalEnEnsemble(ensembles[1]);
    bulletin.ImprimerAnnotationBulletin = Boolean::DepuisOctet(octets[14]);
    FBloc->SetParamImpBulletin(bulletin);
    return;
  }
  VerifierCanary(AFormatter);
  TypeParamImpBulletin bulletin;
  bulletin.ImprimerAnnotationBulletin = LireB(AFormatter);
  bulletin.OptionsServiceBulletin = TMethodesOptionsImpressionServiceBulletin::CardinalEnEnsemble(LireC(AFormatter));
  bulletin.OptionsSousServiceBulletin = TMethodesOptionsImpressionServiceBulletin::CardinalEnEnsemble(LireC(AFormatter));
  FBloc->SetParamImpBulletin(bulletin);
  VerifierCanary(AFormatter);
}

void TNetParametresImpression::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  EcrireB(AFormatter, FBloc->GetImprimerMoyenneGenerale());
  EcrireB(AFormatter, FBloc->GetImpressionAlarmeSurNombrePages());
  EcrireC(AFormatter, FBloc->GetImpressionSeuilAlarmeSurNombrePages());
  EcrireCanary(AFormatter);
  EcrireB(AFormatter, FBloc->GetImprimerAnnotationReleve());
  EcrireC(AFormatter, TMethodesOptionsImpressionServiceReleve::EnsembleEnCardinal(FBloc->GetOptionsServiceReleve()));
  EcrireC(AFormatter,
          TMethodesOptionsImpressionServiceReleve::EnsembleEnCardinal(FBloc->GetOptionsSousServiceReleve()));
  EcrireCanary(AFormatter);
  EcrireCanary(AFormatter);
  EcrireB(AFormatter, FBloc->GetImprimerAnnotationBulletin());
  EcrireC(AFormatter,
          TMethodesOptionsImpressionServiceBulletin::EnsembleEnCardinal(FBloc->GetOptionsServiceBulletin()));
  EcrireC(AFormatter,
          TMethodesOptionsImpressionServiceBulletin::EnsembleEnCardinal(FBloc->GetOptionsSousServiceBulletin()));
  EcrireCanary(AFormatter);
}
