#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"

#include "tables/common/CleIndex.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

MK_DEFINIR_CLASSE(TXiIndisponibiliteParticipantConseil_Base, TXiClientServeur<TypeIndisponibiliteParticipantConseil>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiIndisponibiliteParticipantConseil, TXiIndisponibiliteParticipantConseil_Base, nullptr)

TXiIndisponibiliteParticipantConseil_Base::TXiIndisponibiliteParticipantConseil_Base(
    TXiEleve* AEleves, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs, TXiResponsable* AResponsables,
    TXiSessionConseil* ASessions)
    : FEleves(AEleves),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FResponsables(AResponsables),
      FSessions(ASessions) {
  FIndexSessionParticipant =
      DeclarerIndex(false, {u"NumeroSession", u"GenreParticipant", u"NumeroParticipant", u"PlaceFin"});
  FIndexParticipant = DeclarerIndex(false, {u"GenreParticipant", u"NumeroParticipant"});
}

void TXiIndisponibiliteParticipantConseil_Base::DeclarerReferences() {
  TXiClientServeur<TypeIndisponibiliteParticipantConseil>::DeclarerReferences();
  DeclarerReference(u"NumeroSession", FSessions, false);
  DeclarerReferenceParGenre(&TypeInfo_TypeParticipantConseil, false, false, u"GenreParticipant",
                            u"NumeroParticipant");
}

TypeListeCardinal TXiIndisponibiliteParticipantConseil_Base::GetIndisponibilitesDeParticipant(
    uint32_t ANumeroParticipant, TypeParticipantConseil AGenre) {
  return ListeNumerosDeCle(FIndexParticipant, {AGenre, ANumeroParticipant});
}

TypeListeCardinal TXiIndisponibiliteParticipantConseil_Base::NumerosIndisponibilitesDeSession(uint32_t ANumeroSession) {
  return ListeNumerosDeCle(FIndexSessionParticipant, {ANumeroSession});
}

TypeListeCardinal TXiIndisponibiliteParticipantConseil_Base::NumerosIndisponibilitesDeParticipant(
    uint32_t ANumeroParticipant, TypeParticipantConseil AGenre, uint32_t ANumeroSession) {
  const TypeListeCardinal indisponibilites = GetIndisponibilitesDeParticipant(ANumeroParticipant, AGenre);
  if (ANumeroSession == 0) return indisponibilites;
  TypeListeCardinal liste;
  for (int32_t i = 0; i < indisponibilites.Count(); ++i) {
    const uint32_t numero = indisponibilites.Element(i);
    if (static_cast<const TypeIndisponibiliteParticipantConseil*>(RecordDeNumero(numero))->NumeroSession ==
        ANumeroSession)
      liste.Ajouter(numero);
  }
  return liste;
}

TXiIndisponibiliteParticipantConseil::TXiIndisponibiliteParticipantConseil(TXiEleve* AEleves,
                                                                           TXiPersonnel* APersonnels,
                                                                           TXiProfesseur* AProfesseurs,
                                                                           TXiResponsable* AResponsables,
                                                                           TXiSessionConseil* ASessions)
    : TXiIndisponibiliteParticipantConseil_Base(AEleves, APersonnels, AProfesseurs, AResponsables, ASessions) {}
