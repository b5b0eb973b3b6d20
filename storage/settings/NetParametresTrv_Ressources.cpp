#include "storage/settings/NetParametresTrv_Ressources.h"

#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_Ressources.h"

MK_DEFINIR_CLASSE(TNetParametresRessources, TNetParametresBaseTarvik, nullptr)

TNetParametresRessources::TNetParametresRessources(TNetBase* ANetBase, TParametresRessources* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresRessources), FBloc(AParametres) {}

void TNetParametresRessources::Lire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Lire(AFormatter);
  TypeNommagePartie parties;
  parties.FPrefixerAvecClasse = LireB(AFormatter);
  parties.FPrefixerAvecMatiere = LireB(AFormatter);
  parties.FPrefixeStd = LireT(AFormatter);
  LireT(AFormatter);  // a text no longer used
  parties.FNomPartieFille = LireT(AFormatter);
  parties.FNomPartieGarcon = LireT(AFormatter);
  parties.FNomPartie1Tiers = LireT(AFormatter);
  parties.FNomPartie2Tiers = LireT(AFormatter);
  parties.FPartitionDedoublement = LireT(AFormatter);
  parties.FPartitionUnTiersDeuxTiers = LireT(AFormatter);
  parties.FPartitionGarconsFilles = LireT(AFormatter);
  parties.FPartitionArbitraire = LireT(AFormatter);
  parties.FPrefixerPartiesDblAvecClasse = LireB(AFormatter);
  parties.FSuffixePartiesDbl = LireT(AFormatter);
  FBloc->SetNommageParties(parties);
  VerifierCanary(AFormatter);
  TypeNommageGroupe groupes;
  uint8_t pattern[4] = {};
  LireR(AFormatter, pattern, 4);
  for (int i = 0; i < 4; ++i) groupes.PatternNom[i] = static_cast<TEnumOptionsNomGroupe>(pattern[i]);
  groupes.SuffixeNom = LireT(AFormatter);
  FBloc->SetNommageGroupes(groupes);
  VerifierCanary(AFormatter);
  FBloc->SetQuotiteProfesseurParDefaut(TypeDuree::DepuisReel(LireF(AFormatter)));
}

void TNetParametresRessources::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  const TypeNommagePartie& parties = FBloc->GetNommageParties();
  EcrireB(AFormatter, parties.FPrefixerAvecClasse);
  EcrireB(AFormatter, parties.FPrefixerAvecMatiere);
  EcrireT(AFormatter, parties.FPrefixeStd);
  EcrireT(AFormatter, u"");
  EcrireT(AFormatter, parties.FNomPartieFille);
  EcrireT(AFormatter, parties.FNomPartieGarcon);
  EcrireT(AFormatter, parties.FNomPartie1Tiers);
  EcrireT(AFormatter, parties.FNomPartie2Tiers);
  EcrireT(AFormatter, parties.FPartitionDedoublement);
  EcrireT(AFormatter, parties.FPartitionUnTiersDeuxTiers);
  EcrireT(AFormatter, parties.FPartitionGarconsFilles);
  EcrireT(AFormatter, parties.FPartitionArbitraire);
  EcrireB(AFormatter, parties.FPrefixerPartiesDblAvecClasse);
  EcrireT(AFormatter, parties.FSuffixePartiesDbl);
  EcrireCanary(AFormatter);
  // The four components of the pattern, first component first: the block
  // keeps four of them, so all four travel.
  const TypeNommageGroupe& groupes = FBloc->GetNommageGroupes();
  uint8_t pattern[4];
  for (int i = 0; i < 4; ++i) pattern[i] = static_cast<uint8_t>(groupes.PatternNom[i]);
  EcrireR(AFormatter, pattern, 4);
  EcrireT(AFormatter, groupes.SuffixeNom);
  EcrireCanary(AFormatter);
  EcrireF(AFormatter, static_cast<double>(FBloc->GetQuotiteProfesseurParDefaut()));
}
