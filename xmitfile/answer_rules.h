// The items the builder adds to the return's own pages and the answers it
// rewrites on Schedule C and Form 2119.  Each rule runs after a page's items
// are collected and before they are sorted; added items go to the end of the
// list and the sort places them by their tag numbers.
#pragma once

#include <string>

#include "core/return_fields.h"
#include "forms/page_table.h"
#include "xmitfile/item_list.h"

namespace vantrel {

// Return page 1 of every form type: "[060]" first<last[<suffix], then
// "[460]F4684" when the Form 1040 build made a Form 4684 page 1 record, then
// "[050]" and the first four characters of the last name as stored.
void AddNameItems(ItemList& list, const ReturnFields& fields, const XmitReturnFields& rf,
                  bool has4684Page1);

// Form 1040EZ page 1, after the name items: "[130]1", a "[600]" copy of
// every "[750]" amount, and the answers that follow from the "someone can
// claim you" box.  Returns the last "[750]" value (empty when there is none)
// for page 2.
std::string Add1040EZPage1Items(ItemList& list, const ReturnFields& fields,
                                const XmitReturnFields& rf);

// Form 1040A page 2: "[920]" with field 244, also when it is blank.
void Add1040APage2Items(ItemList& list, const ReturnFields& fields);

// Form 1040EZ page 2: "[770]" with the value remembered from page 1, then the
// amounts the host expects under more than one tag.
void Add1040EZPage2Items(ItemList& list, const ReturnFields& fields,
                         const XmitReturnFields& rf, const std::string& remembered);

// Schedule C page 1: Yes/No and accounting-method answers become X items
// under the tag of the answer given.
void ScheduleCAnswers(ItemList& list);

// Form 2119: Yes/No answers become X items; their place in the order stays
// that of the question's tag.
void Form2119Answers(ItemList& list);

}  // namespace vantrel
