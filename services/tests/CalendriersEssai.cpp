#include "services/tests/CalendriersEssai.h"

#include "base/BaseXiTrv.h"
#include "platform/Conversions.h"
#include "services/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace CalendriersEssai {

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

TypeDomaine Semaines(uint8_t ADebut, uint8_t AFin) {
  TypeDomaine domaine;
  domaine.InclurePlage(ADebut, AFin);
  return domaine;
}

std::string Dom(const TypeDomaine& ADomaine) { return TDoublesServices::Valeur(&ADomaine, &TypeInfo_TypeDomaine); }

std::string Texte(const TypeDomaine& ADomaine) { return VersUtf8(ADomaine.VersChaineCourte()); }

}  // namespace CalendriersEssai

using LignesEssai::LigneBrute;

TBaseXiTrv& TCalendriersEssai::Base() const { return B.Base(); }

void TCalendriersEssai::Simuler(const TDescriptionService& ADescription, IPtr<IInterface> AReel) {
  if (AReel) FReels.push_back(AReel);
  D.Simuler(ADescription, [this, &ADescription, AReel](int32_t ASlot, void* const* AArguments) {
    const auto action = FActions.find(VersUtf8(Chaine(ADescription.Nom)) + "." +
                                      VersUtf8(Chaine(ADescription.Methodes[ASlot].Nom)));
    if (action != FActions.end())
      action->second(AArguments);
    else if (AReel)
      ADescription.Dispatcher(AReel.get(), ASlot, AArguments);
  });
}

void TCalendriersEssai::Agir(const std::string& AMethode, TAction AAction) { FActions[AMethode] = std::move(AAction); }

uint32_t TCalendriersEssai::Periode(const Chaine& ALibelle, const TypeDomaine& ADomaine, const Chaine& AAbreviation,
                                    int32_t ACouleur, TypeOrigineCreationPeriodeCalendrier AOrigine) {
  TypePeriodeCalendrier periode{};
  periode.OrigineCreation = AOrigine;
  periode.Libelle = ALibelle;
  periode.DomainePeriode = ADomaine;
  periode.Abreviation = AAbreviation;
  periode.LibelleRacine = AAbreviation;
  periode.Couleur = ACouleur;
  return LigneBrute(*Base().XiPeriodeCalendrier(), periode);
}

uint32_t TCalendriersEssai::AnneeComplete(const TypeDomaine& ADomaine, TypeOrigineCreationPeriodeCalendrier AOrigine,
                                          const Chaine& ALibelle) {
  Annee = Periode(ALibelle, ADomaine, u"", 0, AOrigine);
  Base().XiPeriodeCalendrier()->SetNumeroPeriodeAnneeComplete(Annee);
  return Annee;
}

uint32_t TCalendriersEssai::Alternance(const Chaine& ACode, uint32_t ANumerateur, const TypeDomaine& ADomaine,
                                       TypeOrigineCreationAlternance AOrigine, TypeChoixFrequencePlace AChoix,
                                       bool AEnCache) {
  TypeAlternance alternance{};
  alternance.OrigineCreation = AOrigine;
  alternance.Code = ACode;
  alternance.Numerateur = ANumerateur;
  alternance.ChoixFrequence = AChoix;
  alternance.DomaineAlternance = ADomaine;
  const uint32_t numero = LigneBrute(*Base().XiAlternance(), alternance);
  if (AEnCache && AOrigine != OCA_Utilisateur && AOrigine != OCA_Expl_Hebdo)
    Base().XiAlternance()->SetNumeroAlternancePredefinie(AOrigine, numero);
  return numero;
}

uint32_t TCalendriersEssai::Lier(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier,
                                 TypeOrigineCreationRAPCC AOrigine) {
  TypeRelationAlternancePeriodeCalendrierCalendrier lien{};
  lien.OrigineCreation = AOrigine;
  lien.NumeroAlternance = AAlternance;
  lien.NumeroPeriodeCalendrier = APeriode;
  lien.NumeroCalendrier = ACalendrier;
  return LigneBrute(*Base().XiRelationAlternancePeriodeCalendrierCalendrier(), lien);
}

uint32_t TCalendriersEssai::LienVide(TypeOrigineCreationRAPCC AOrigine) {
  const uint32_t lien = Lier(Vide, Annee, 0, AOrigine);
  Base().XiRelationAlternancePeriodeCalendrierCalendrier()->SetNumeroRelationVide(lien);
  return lien;
}

uint32_t TCalendriersEssai::Calendrier(const Chaine& ALibelle, TypeModeleCalendrier AModele, uint32_t ARang) {
  TypeCalendrier calendrier{};
  calendrier.Libelle = ALibelle;
  calendrier.ModeleCalendrier = AModele;
  calendrier.Rang = ARang;
  return LigneBrute(*Base().XiCalendrier(), calendrier);
}

uint32_t TCalendriersEssai::Calendrier(TypeModeleCalendrier AModele, uint32_t ARang) {
  return Calendrier(u"C" + UIntToStr(ARang), AModele, ARang);
}

uint32_t TCalendriersEssai::Cours(uint32_t ACalendrier, uint32_t AAlternance, const TypeDomaine& APotentiel) {
  TypeCours cours{};
  cours.Parente = CoursSimple;
  cours.NumeroCalendrier = ACalendrier;
  cours.NumeroAlternance = AAlternance;
  cours.DomainePotentiel = APotentiel;
  return LigneBrute(*Base().XiCours(), cours);
}
