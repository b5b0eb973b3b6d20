#include "queries/tests/AbsencesVieScolaireEssai.h"

#include "queries/RequetesVisu_AbsenceEleve.h"
#include "queries/RequetesVisu_ElementDossier.h"
#include "queries/Requetes_AbsenceEleve.h"
#include "queries/Requetes_Dispense.h"

TAbsencesVieScolaireEssai::TAbsencesVieScolaireEssai() {
  TBaseXiTrvEssai& b = *Base;
  AbsenceEleve = std::make_unique<TRequetesAbsenceEleve>(b.XiAbsenceEleve(), b.XiMotifAbsenceEleve(), b.XiCours(),
                                                         b.ParametresAbsenceEleve(), b.ParametresGrille(), nullptr,
                                                         Places.get(), Dispense.get(), nullptr);
  VisuAbsenceEleve = std::make_unique<TRequetesVisuAbsenceEleve>(b.XiAbsenceEleve(), b.ParametresAnnee(),
                                                                 b.ParametresGrille(), AbsenceEleve.get());
  VisuElementDossier = std::make_unique<TRequetesVisuElementDossier>(
      b.XiCommunication(), b.XiDispense(), b.XiElementDossier(), b.XiPunition(), VisuAbsenceEleve.get(),
      VisuCommunication.get(), VisuPunition.get(), VisuRetard.get(), VisuSanction.get());
}

TAbsencesVieScolaireEssai::~TAbsencesVieScolaireEssai() = default;
