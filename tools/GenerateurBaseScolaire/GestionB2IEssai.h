#pragma once
// The school of the competence fixture assesses the computing certificate
// (B2I): its configuration says so, which opens the teachers' two B2I tabs
// (by pupil and by pillar) over the fixture's "INFCOM" pillar.
class TBaseXiVlm;

namespace GenerateurBaseScolaire {

void ActiverGestionB2IEssai(TBaseXiVlm& ABase);

}  // namespace GenerateurBaseScolaire
