#pragma once
// The refusal of a document whose items take more lines than its form holds: the message, then the
// silent abort, before anything of the document is output or written.
namespace talvo {

[[noreturn]] void RecusaItens();
// Refuses when the item lines are more than the form's limit.
void RecusaAcimaDoLimite(int linhasItens, int limite);

}  // namespace talvo
